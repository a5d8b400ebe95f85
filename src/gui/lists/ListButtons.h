#pragma once
// The buttons under a list of names that act on the whole list: the two exports and the batch add to
// the favourites.
class QPushButton;
class QAbstractItemView;

namespace seldora {
class Dialogs;
}

namespace seldora::gui {

class FavouritesService;

// The CSV and text exports of exactly what the list shows.
void ConnectExportButtons(Dialogs& dialogs, const QAbstractItemView& list, QPushButton* csv, QPushButton* text);
// Every name of the list (column 1) to the favourites, after the confirmation.
void ConnectAddAllButton(FavouritesService& favourites, const QAbstractItemView& list, QPushButton* addAll);

} // namespace seldora::gui
