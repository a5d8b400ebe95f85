#pragma once
// The report lists of generated names: eight columns, one NameRecord per row.
#include "core/db/NameRecord.h"

#include <QTreeWidget>
#include <vector>

namespace seldora::gui {

class ResultList : public QTreeWidget {
    Q_OBJECT
public:
    // `gridTitle` is the title of the grid column ("五格" or "五格_天人地外总").
    ResultList(const QString& objectName, const QString& gridTitle, QWidget* parent = nullptr);

    // Appends rows numbered after the rows already there; with `scroll` the last comes into view.
    void appendRecords(const std::vector<NameRecord>& records, bool scroll = true);
    // The record of a row, read back from its cells.
    NameRecord recordAt(int row) const;
    int rowCount() const { return topLevelItemCount(); }

private:
    // Widens each column to the widest of its texts among `items`; columns never shrink while rows stay.
    void fitToContent(const QList<QTreeWidgetItem*>& items);
};

} // namespace seldora::gui
