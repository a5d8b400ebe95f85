#pragma once
// Reading a list view the way the name actions and the export see it: titles, cells, the selected name.
#include "core/lists/ListExport.h"

#include <QString>

class QAbstractItemView;

namespace seldora::gui {

// The header titles and every row's cells, in list order: the first `columns` columns, every one when negative.
ListContents ContentsOf(const QAbstractItemView& view, int columns = -1);

// The text in `column` of the selected row; "" when no row is selected.
QString SelectedCell(const QAbstractItemView& view, int column);

} // namespace seldora::gui
