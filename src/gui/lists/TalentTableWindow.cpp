#include "gui/lists/TalentTableWindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace seldora::gui {

TalentTableWindow::TalentTableWindow(NameDatabase& database, QLineEdit& target, QWidget* parent)
    : QDialog(parent), m_target(target), m_rows(TalentTableRows(database)) {
    setObjectName(QStringLiteral("TalentTableWindow"));
    setWindowTitle(QStringLiteral("三才筛选"));
    setModal(true);

    m_list = new QTreeWidget;
    m_list->setObjectName(QStringLiteral("超级列表框三才"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels({"title", "jx"});
    for (const TalentTableRow& r : m_rows) {
        auto* item = new QTreeWidgetItem(m_list, {QString::fromStdString(r.title), QString::fromStdString(r.jx)});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, r.ticked ? Qt::Checked : Qt::Unchecked);
    }
    m_list->setColumnWidth(0, 120);

    auto* top = new QHBoxLayout;
    for (const char* verdict : kTalentGroups) {
        auto* box = new QCheckBox(QString::fromUtf8(verdict));
        box->setObjectName(QString::fromUtf8(verdict));
        box->setChecked(std::string_view(verdict) != "凶");
        connect(box, &QCheckBox::clicked, this, [this, verdict](bool ticked) {
            for (int i = 0; i < m_list->topLevelItemCount(); ++i)
                if (m_list->topLevelItem(i)->text(1) == QString::fromUtf8(verdict))
                    m_list->topLevelItem(i)->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
        });
        m_groups.push_back(box);
        top->addWidget(box);
    }
    auto* ok = new QPushButton(QStringLiteral("确定"));
    ok->setObjectName(QStringLiteral("确定"));
    connect(ok, &QPushButton::clicked, this, &TalentTableWindow::confirm);
    top->addStretch(1);
    top->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);
    resize(320, 520);
}

QCheckBox* TalentTableWindow::groupBox(const char* verdict) const {
    for (QCheckBox* box : m_groups)
        if (box->text() == QString::fromUtf8(verdict)) return box;
    return nullptr;
}

void TalentTableWindow::confirm() {
    std::vector<TalentTableRow> rows = m_rows;
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].ticked = m_list->topLevelItem(static_cast<int>(i))->checkState(0) == Qt::Checked;
    m_target.setText(QString::fromStdString(TickedTitlesText(rows)));
    accept();
}

} // namespace seldora::gui
