/*
 * Holds name records in a NameRows and shows them as a table, with one extra column of
 * recommendations computed from each record by RecommendationColumn. Appends and clears go through
 * Qt's insert and reset notifications, so attached views stay in step. setNote changes only the
 * tooltip of column 1, and sort rebuilds the order inside a model reset.
 */
#include "gui/lists/NameRowModel.h"

#include "gui/lists/RecommendationColumn.h"

namespace seldora::gui {

NameRowModel::NameRowModel(QStringList titles, QObject* parent)
    : QAbstractTableModel(parent), m_titles(std::move(titles)) {}

void NameRowModel::appendRecords(std::vector<NameRecord> records) {
    // beginInsertRows needs last >= first, so an empty batch returns before any notification.
    // Example: with 3 rows, appending 2 announces rows 3 to 4.
    if (records.empty()) return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(records.size()) - 1);
    m_rows.append(std::move(records));
    endInsertRows();
}

void NameRowModel::clear() {
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void NameRowModel::setNote(int row, const QString& note) {
    // Rows out of range are ignored. Only column 1 is reported as changed, because the note shows
    // only there.
    if (row < 0 || row >= rowCount()) return;
    m_rows.setNote(static_cast<size_t>(row), note.toStdString());
    emit dataChanged(index(row, 1), index(row, 1), {Qt::ToolTipRole});
}

int NameRowModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int NameRowModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant NameRowModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const auto row = static_cast<size_t>(index.row());
    // This column is computed from the record rather than read from the cells, and it shows an
    // empty string when there is no value.
    if (index.column() == kRecommendColumn) {
        const NameRecord& record = m_rows.record(row);
        if (role == Qt::ToolTipRole) return RecommendationColumn::TipOf(record);
        if (role != Qt::DisplayRole) return {};
        const std::optional<int> value = RecommendationColumn::ValueOf(record);
        return value ? QString::number(*value) : QString();
    }
    if (role == Qt::DisplayRole) return QString::fromStdString(m_rows.cell(row, index.column()));
    // Only column 1 carries the note, and only when the note is not empty; other columns have no
    // tooltip.
    if (role == Qt::ToolTipRole && index.column() == 1 && !m_rows.note(row).empty())
        return QString::fromStdString(m_rows.note(row));
    return {};
}

QVariant NameRowModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // A section past the end of the titles shows an empty title.
    return section == kRecommendColumn ? QStringLiteral("推荐") : m_titles.value(section);
}

void NameRowModel::sort(int column, Qt::SortOrder order) {
    // The view keeps no row across a sort: selection and scroll position start afresh.
    beginResetModel();
    if (column == kRecommendColumn) {
        // A name without a recommendation counts below every name with one.
        std::vector<int> keys(m_rows.size(), -1);
        // Keys are indexed by a row's number less one, so the numbers must run from 1 to the row
        // count without gaps.
        for (size_t row = 0; row < m_rows.size(); ++row)
            keys[static_cast<size_t>(m_rows.number(row) - 1)] = RecommendationColumn::ValueOf(m_rows.record(row)).value_or(-1);
        m_rows.sortByKeys(keys, order == Qt::AscendingOrder);
    } else {
        m_rows.sort(column, order == Qt::AscendingOrder);
    }
    endResetModel();
}

} // namespace seldora::gui
