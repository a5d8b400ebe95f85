#include "gui/lists/RecommendWindow.h"

#include "core/app/BabyProfile.h"
#include "core/db/NameDatabase.h"
#include "core/generation/BestNames.h"
#include "core/generation/CandidateJudge.h"
#include "core/generation/RecommendedNames.h"
#include "core/numerology/NumerologyTables.h"
#include "core/text/Utf8.h"
#include "gui/app/AppContext.h"
#include "gui/generation/ResultList.h"
#include "gui/lists/FavouritesService.h"
#include "gui/lists/ListContents.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace seldora::gui {

RecommendWindow::RecommendWindow(AppContext& context, FavouritesService& favourites, QWidget* parent)
    : QWidget(parent, Qt::Window), m_context(context), m_favourites(favourites) {
    setObjectName(QStringLiteral("RecommendWindow"));
    setWindowTitle(QString::fromUtf8(kCaption));
    m_list = new ResultList(QStringLiteral("超级列表框为我推荐"), QStringLiteral("五格"));
    m_add = new QPushButton(QStringLiteral("加入自选"));
    m_add->setObjectName(QStringLiteral("按钮推荐加入自选"));
    connect(m_add, &QPushButton::clicked, this, [this] {
        const QString name = SelectedCell(*m_list, 1);
        if (name.isEmpty()) m_context.dialogs->message("请先选中一个名字");
        else m_favourites.add(name, true);
    });
    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("标签推荐名字个数"));
    auto* row = new QHBoxLayout;
    row->addWidget(m_add);
    row->addStretch(1);
    row->addWidget(m_count);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(row);
    resize(980, 560);
}

void RecommendWindow::refresh() {
    m_list->clear();
    m_count->clear();
    if (!m_context.database || !m_context.database->isOpen()) return;
    const BabyProfile profile = m_context.currentProfile();
    GenerationSettings settings = SettingsFrom(profile);
    // The family of the runs: the saved surname, else the one on page 0.
    settings.surname = m_context.currentSurname.empty() ? RemoveSpaces(profile.surname) : m_context.currentSurname;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const NumerologyTables tables(*m_context.database);
    const RecommendedNames ranked =
        RecommendNames(*m_context.database, tables, settings, m_context.favourableText, kShown);
    QApplication::restoreOverrideCursor();
    if (!ranked.error.empty()) {
        m_context.dialogs->message(ranked.error);
        return;
    }
    std::vector<BestName> names;
    for (const RecommendedName& n : ranked.best) names.push_back({n.fullName, n.score});
    m_list->appendRecords(BestNameRecords(CandidateJudgeFor(tables), ranked.surname, names), false);
    for (size_t i = 0; i < ranked.best.size(); ++i)
        m_list->setNameToolTip(static_cast<int>(i),
                               QString::fromStdString(RecommendationTip(ranked.best[i].recommendation)));
    m_count->setText(QStringLiteral("从 %1 个高分名字中推荐 %2 个").arg(ranked.ranked).arg(ranked.best.size()));
}

} // namespace seldora::gui
