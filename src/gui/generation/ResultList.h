#pragma once
// The report lists of generated names: eight columns over a NameRowModel, one NameRecord per row. A
// header click sorts by that column unless the owner turns sorting off.
#include "core/db/NameRecord.h"

#include <QHash>
#include <QTreeView>
#include <vector>

namespace seldora::gui {

class NameRowModel;

class ResultList : public QTreeView {
    Q_OBJECT
public:
    // `gridTitle` is the title of the grid column ("五格" or "五格_天人地外总").
    ResultList(const QString& objectName, const QString& gridTitle, QWidget* parent = nullptr);

    // Appends rows numbered after the rows already there; with `scroll` the last comes into view.
    void appendRecords(std::vector<NameRecord> records, bool scroll = true);
    NameRecord recordAt(int row) const;
    int rowCount() const;
    // The text and tooltip of a cell as the list shows it.
    QString text(int row, int column) const;
    QString toolTip(int row, int column) const;
    // The tooltip of a row's name.
    void setNameToolTip(int row, const QString& tip);
    void setCurrentRow(int row);
    int currentRow() const;
    NameRowModel* rowModel() const { return m_model; }

public slots:
    void clear();

private:
    // Widens each column to the widest of the texts of `records`; columns never shrink while rows stay.
    void fitToContent(const std::vector<NameRecord>& records, int firstNumber);
    int textWidth(const std::string& text);

    NameRowModel* m_model = nullptr;
    // Advances of the characters met so far: a cell's width is the sum of its characters'.
    QHash<char32_t, int> m_advances;
};

} // namespace seldora::gui
