#pragma once
// The model under every report list of names: the eight columns of NameRows and the recommendation of each
// name (推荐, with its reasons as the tooltip), the note of a row as the name's tooltip, and a sort by any
// column.
#include "core/lists/NameRows.h"

#include <QAbstractTableModel>
#include <QStringList>

namespace seldora::gui {

class NameRowModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The column after the eight of NameRows; exports leave it out, as they keep the list files' format.
    static constexpr int kRecommendColumn = NameRows::kColumns;
    static constexpr int kColumns = NameRows::kColumns + 1;

    NameRowModel(QStringList titles, QObject* parent = nullptr);

    void appendRecords(std::vector<NameRecord> records);
    void clear();
    const NameRows& rows() const { return m_rows; }
    void setNote(int row, const QString& note);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    QStringList m_titles;
    NameRows m_rows;
};

} // namespace seldora::gui
