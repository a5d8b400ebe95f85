#include "gui/lists/ListContents.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

namespace seldora::gui {

ListContents ContentsOf(const QAbstractItemView& view, int columns) {
    ListContents list;
    const QAbstractItemModel* model = view.model();
    if (!model) return list;
    if (columns < 0 || columns > model->columnCount()) columns = model->columnCount();
    for (int c = 0; c < columns; ++c)
        list.titles.push_back(model->headerData(c, Qt::Horizontal).toString().toStdString());
    const int rows = model->rowCount();
    list.rows.reserve(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        std::vector<std::string> cells;
        cells.reserve(static_cast<size_t>(columns));
        for (int c = 0; c < columns; ++c)
            cells.push_back(model->index(r, c).data().toString().toStdString());
        list.rows.push_back(std::move(cells));
    }
    return list;
}

QString SelectedCell(const QAbstractItemView& view, int column) {
    const QItemSelectionModel* selection = view.selectionModel();
    if (!selection || !selection->hasSelection()) return {};
    const QModelIndexList selected = selection->selectedIndexes();
    if (selected.isEmpty()) return {};
    const QModelIndex first = selected.first();
    return view.model()->index(first.row(), column, first.parent()).data().toString();
}

} // namespace seldora::gui
