#pragma once
// "三才筛选": the modal table of the three-talent configurations behind the 三才 box of the numerology
// filter. The 吉 and 平 rows start ticked; "吉", "平" and "凶" tick or untick their rows; "确定" writes the
// ticked titles into the box.
#include "core/lists/FilterTables.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QLineEdit;
class QTreeWidget;

namespace seldora::gui {

class TalentTableWindow : public QDialog {
    Q_OBJECT
public:
    TalentTableWindow(NameDatabase& database, QLineEdit& target, QWidget* parent = nullptr);

    QTreeWidget* list() const { return m_list; }
    QCheckBox* groupBox(const char* verdict) const;
    void confirm();

private:
    QLineEdit& m_target;
    std::vector<TalentTableRow> m_rows;
    std::vector<QCheckBox*> m_groups;
    QTreeWidget* m_list = nullptr;
};

} // namespace seldora::gui
