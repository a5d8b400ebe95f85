#pragma once
// The modal tables of the 81 numbers behind the "..." buttons of the numerology filter: HeavenTableWindow
// for the 天格 box (every number ticked at first) and NumberTableWindow for one of the four grid boxes
// (the 47 good numbers ticked, whatever the box holds). The verdict check boxes tick or untick their
// group; "确定" writes the ticked numbers into the box.
#include "core/lists/FilterTables.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace seldora::gui {

class NumberTableWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int kListTop = 32;

    NumberTableWindow(NameDatabase& database, NumberTable table, QLineEdit& target, QWidget* parent = nullptr);

    QTreeWidget* list() const { return m_list; }
    QCheckBox* groupBox(LuckLevel level) const;
    // The rows as they are ticked now.
    std::vector<NumberTableRow> rows() const;
    void confirm();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setGroup(LuckLevel level, bool ticked);

    NumberTable m_table;
    QLineEdit& m_target;
    std::vector<NumberTableRow> m_rows;
    std::vector<QCheckBox*> m_groups;
    QPushButton* m_ok = nullptr;
    QTreeWidget* m_list = nullptr;
    QLabel* m_note = nullptr;
};

} // namespace seldora::gui
