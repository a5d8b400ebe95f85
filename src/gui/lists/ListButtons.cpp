#include "gui/lists/ListButtons.h"

#include "core/lists/ListExport.h"
#include "core/lists/NameRows.h"
#include "gui/lists/FavouritesService.h"
#include "gui/lists/ListContents.h"

#include <QPushButton>
#include <QAbstractItemView>

namespace seldora::gui {

void ConnectExportButtons(Dialogs& dialogs, const QAbstractItemView& list, QPushButton* csv, QPushButton* text) {
    // The files keep the eight columns of a name list; the recommendation is the window's own.
    QObject::connect(csv, &QPushButton::clicked, &list, [&dialogs, &list] {
        ExportList(dialogs, ContentsOf(list, NameRows::kColumns), ExportFormat::Csv);
    });
    QObject::connect(text, &QPushButton::clicked, &list, [&dialogs, &list] {
        ExportList(dialogs, ContentsOf(list, NameRows::kColumns), ExportFormat::Text);
    });
}

void ConnectAddAllButton(FavouritesService& favourites, const QAbstractItemView& list, QPushButton* addAll) {
    QObject::connect(addAll, &QPushButton::clicked, &list, [&favourites, &list, addAll] {
        QStringList names;
        const QAbstractItemModel* model = list.model();
        for (int i = 0; i < model->rowCount(); ++i) names << model->index(i, 1).data().toString();
        favourites.addAll(names, addAll);
    });
}

} // namespace seldora::gui
