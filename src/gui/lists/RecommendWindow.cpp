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
#include <QPointer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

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
    if (m_ranking) return;
    m_list->clear();
    m_count->clear();
    if (!m_context.database || !m_context.database->isOpen()) return;
    const BabyProfile profile = m_context.currentProfile();
    GenerationSettings settings = SettingsFrom(profile);
    // The family of the runs: the saved surname, else the one on page 0.
    settings.surname = m_context.currentSurname.empty() ? RemoveSpaces(profile.surname) : m_context.currentSurname;
    m_ranking = true;
    m_count->setText(QStringLiteral("正在为宝宝挑选名字…"));
    // Every high-score name is judged: work for a worker, not for the window's thread.
    struct Ranked {
        RecommendedNames names;
        std::vector<NameRecord> records;
    };
    NameDatabase& database = *m_context.database;
    const QPointer<RecommendWindow> self(this);
    const bool started = m_context.workers.start(
        [&database, settings, favourable = m_context.favourableText, self](std::stop_token stop) {
            auto ranked = std::make_shared<Ranked>();
            const NumerologyTables tables(database);
            ranked->names = RecommendNames(database, tables, settings, favourable, kShown);
            std::vector<BestName> best;
            for (const RecommendedName& n : ranked->names.best) best.push_back({n.fullName, n.score});
            if (ranked->names.error.empty())
                ranked->records = BestNameRecords(CandidateJudgeFor(tables), ranked->names.surname, best);
            if (stop.stop_requested()) return;
            QMetaObject::invokeMethod(
                qApp, [self, ranked] { if (self) self->showRanked(ranked->names, std::move(ranked->records)); },
                Qt::QueuedConnection);
        });
    if (!started) m_ranking = false;
}

void RecommendWindow::showRanked(const RecommendedNames& ranked, std::vector<NameRecord> records) {
    m_ranking = false;
    m_count->clear();
    if (!ranked.error.empty()) {
        m_context.dialogs->message(ranked.error);
        return;
    }
    m_list->appendRecords(std::move(records), false);
    for (size_t i = 0; i < ranked.best.size(); ++i)
        m_list->setNameToolTip(static_cast<int>(i),
                               QString::fromStdString(RecommendationTip(ranked.best[i].recommendation)));
    m_count->setText(QStringLiteral("从 %1 个高分名字中推荐 %2 个").arg(ranked.ranked).arg(ranked.best.size()));
}

} // namespace seldora::gui
