#include "gui/lists/ListButtons.h"

#include "core/lists/ListExport.h"
#include "gui/lists/FavouritesService.h"
#include "gui/lists/ListContents.h"

#include <QPushButton>
#include <QTreeWidget>

namespace seldora::gui {

void ConnectExportButtons(Dialogs& dialogs, const QTreeWidget& list, QPushButton* csv, QPushButton* text) {
    QObject::connect(csv, &QPushButton::clicked, &list,
                     [&dialogs, &list] { ExportList(dialogs, ContentsOf(list), ExportFormat::Csv); });
    QObject::connect(text, &QPushButton::clicked, &list,
                     [&dialogs, &list] { ExportList(dialogs, ContentsOf(list), ExportFormat::Text); });
}

void ConnectAddAllButton(FavouritesService& favourites, const QTreeWidget& list, QPushButton* addAll) {
    QObject::connect(addAll, &QPushButton::clicked, &list, [&favourites, &list, addAll] {
        QStringList names;
        for (int i = 0; i < list.topLevelItemCount(); ++i) names << list.topLevelItem(i)->text(1);
        favourites.addAll(names, addAll);
    });
}

} // namespace seldora::gui
