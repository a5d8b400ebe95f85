#pragma once
// The favourites of the running program: adding names (one with its message, or a whole list) and the
// one favourites window, opened by every "查看自选", the toolbar's "自选列表" and after nothing else.
#include "core/lists/Favourites.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class QPushButton;

namespace seldora::gui {

class FavouritesWindow;
class MainWindow;
class ScoreReportService;

class FavouritesService : public QObject {
    Q_OBJECT
public:
    FavouritesService(MainWindow& window, ScoreReportService& reports);

    // AddFavourite: freezes the name's report and stores it; with `announce` the success is shown. A
    // failure is always shown. Returns whether it was added.
    bool add(const QString& name, bool announce);
    // AddAllFavourites: after the confirmation, every non-empty name, with the button disabled and
    // captioned "加入中..." meanwhile; the closing message says how many failed, if any.
    void addAll(const QStringList& names, QPushButton* button);

    // Opens the favourites window, creating it when needed.
    void showWindow();
    FavouritesWindow* window() const;
    FavouriteStore& store() { return m_store; }

private:
    FavouriteOutcome addQuietly(const QString& name);
    void refreshWindow();

    MainWindow& m_main;
    ScoreReportService& m_reports;
    FavouriteStore m_store;
    QPointer<FavouritesWindow> m_window;
};

// The main window's favourites (null before AttachNameLists).
FavouritesService* FavouritesOf(const MainWindow& window);

} // namespace seldora::gui
