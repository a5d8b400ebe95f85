/*
 * Builds a modal dialog that lists the NumberTableRows of one table, each row checkable in its
 * number column, with one check box per verdict group along the top and 确定 after them. Clicking a
 * group box sets every row of that group through VerdictGroup. confirm reads the tick states back
 * with rows() and writes TickedNumbersText of them into the target box before accepting. Rows are
 * addressed by position, so row i of the list must hold number i+1 and follow m_rows' order.
 */
#include "gui/lists/NumberTableWindow.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>

namespace seldora::gui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

enum Column { kNumber, kMeaning, kVerdict, kKinds, kContent };

} // namespace

NumberTableWindow::NumberTableWindow(NameDatabase& database, NumberTable table, QLineEdit& target,
                                     QWidget* parent)
    : QDialog(parent), m_table(table), m_target(target), m_rows(NumberTableRows(database, table)) {
    // The heaven table differs in its object name, its title, the starting state of the group
    // boxes and the note below the list.
    const bool heaven = table == NumberTable::Heaven;
    setObjectName(heaven ? QStringLiteral("HeavenTableWindow") : QStringLiteral("NumberTableWindow"));
    setWindowTitle(heaven ? QStringLiteral("天格筛选") : QStringLiteral("五格数理筛选"));
    setModal(true);

    // The boxes are laid out left to right by hand, 12 pixels apart, and 确定 follows the last one
    // 12 pixels further on.
    int x = 8;
    for (LuckLevel level : kNumberGroups) {
        const QString caption = QString::fromUtf8(LuckLevelText(level).data(), LuckLevelText(level).size());
        auto* box = new QCheckBox(caption, this);
        box->setObjectName(caption);
        // The groups start as the rows do: every row of the 天格 table, the good numbers of a grid's.
        box->setChecked(heaven || level == LuckLevel::Great || level == LuckLevel::Good || level == LuckLevel::Half);
        box->adjustSize();
        box->move(x, 6);
        x += box->width() + 12;
        connect(box, &QCheckBox::clicked, this, [this, level](bool ticked) { setGroup(level, ticked); });
        m_groups.push_back(box);
    }
    m_ok = new QPushButton(QStringLiteral("确定"), this);
    m_ok->setObjectName(QStringLiteral("确定"));
    m_ok->adjustSize();
    m_ok->move(x + 12, 2);
    connect(m_ok, &QPushButton::clicked, this, &NumberTableWindow::confirm);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("超级列表框数理"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels({"mum", "yy", "jx", "as", "content"});
    for (const NumberTableRow& r : m_rows) {
        auto* item = new QTreeWidgetItem(
            m_list, {QString::number(r.number), Q(r.yy), Q(r.jx), Q(r.as), Q(r.content)});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The starting ticks come from each row's own ticked value, not from the group boxes.
        item->setCheckState(kNumber, r.ticked ? Qt::Checked : Qt::Unchecked);
    }
    m_list->move(5, kListTop);
    m_list->setColumnWidth(kNumber, 64);
    m_list->setColumnWidth(kMeaning, 320);
    m_list->setColumnWidth(kVerdict, 56);
    m_list->setColumnWidth(kKinds, 200);

    if (heaven) {
        m_note = new QLabel(QStringLiteral("注：天格是天生的，只与姓有关，所以吉凶是无法改变！"), this);
        m_note->setObjectName(QStringLiteral("标签天格说明"));
        m_note->adjustSize();
    }
    resize(900, 560);
}

QCheckBox* NumberTableWindow::groupBox(LuckLevel level) const {
    // m_groups was filled in kNumberGroups order, so index i of one matches index i of the other.
    // A level outside the groups gives null.
    for (size_t i = 0; i < m_groups.size(); ++i)
        if (kNumberGroups[i] == level) return m_groups[i];
    return nullptr;
}

void NumberTableWindow::setGroup(LuckLevel level, bool ticked) {
    // A number with no row at that position is skipped.
    for (int n : VerdictGroup(level, m_table))
        if (QTreeWidgetItem* item = m_list->topLevelItem(n - 1))
            item->setCheckState(kNumber, ticked ? Qt::Checked : Qt::Unchecked);
}

std::vector<NumberTableRow> NumberTableWindow::rows() const {
    // A copy of the loaded rows in which only ticked is replaced from the list, matched by
    // position.
    std::vector<NumberTableRow> rows = m_rows;
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].ticked = m_list->topLevelItem(static_cast<int>(i))->checkState(kNumber) == Qt::Checked;
    return rows;
}

void NumberTableWindow::confirm() {
    m_target.setText(QString::fromStdString(TickedNumbersText(rows())));
    // accept() ends the caller's exec() after the target box has been written.
    accept();
}

void NumberTableWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The list follows the window: 32 pixels from the top, 10 narrower and 60 lower than the window,
    // with its content column as wide as its texts.
    const QSize size = event->size();
    m_list->setGeometry(m_list->x(), kListTop, size.width() - 10, size.height() - 60);
    m_list->resizeColumnToContents(kContent);
    // Only the heaven table has a note, and it is kept 24 pixels above the bottom edge.
    if (m_note) m_note->move(8, size.height() - 24);
}

} // namespace seldora::gui
