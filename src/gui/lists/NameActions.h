#pragma once
// The name actions of every window with name lists: the five entries of its menu "右键菜单" and the
// double-click. A list registers itself with the window it lives in; the actions then find their name
// by the source rule, whichever menu was used.
#include "core/lists/NameSources.h"

#include <QObject>
#include <QPointer>
#include <string>
#include <vector>

class QAbstractItemView;
class QMenu;
class QWidget;

namespace seldora::gui {

class FavouritesService;
class MainWindow;
class ScoreReportService;

class NameActions : public QObject {
    Q_OBJECT
public:
    NameActions(MainWindow& window, ScoreReportService& reports, FavouritesService& favourites);

    // Joins a list to the actions: a double-click runs "名字评分" of `menu`, the right button pops up the
    // menu of the list's window, and resting the mouse on a row shows the row's own tooltip text and the
    // tones of its name. `source` is where other windows' actions find its selection; a list of the main
    // window gives the page it sits on. The list leaves when it is destroyed, which is also when its
    // window stops counting as open.
    void registerList(QAbstractItemView* list, int nameColumn, NameMenu menu, NameSource source,
                      int page = -1);

    // Runs one entry of a menu.
    void run(NameMenu menu, NameAction action);

    // The menu of a window (created on first use): "右键菜单" with the five entries.
    QMenu* menuOf(QWidget* window, NameMenu menu);

    // The source rule's view of the windows now.
    NameSourceState sourceState() const;

    // The tooltip of a row of a registered list: "声调 3-2-2 仄平平", or "" when its name has no tones.
    QString toneTip(const QAbstractItemView* list, int row) const;
    // The whole tooltip of a row: where its name comes from (the row's own text, else the classical
    // verses that hold its characters), then the tones.
    QString rowTip(const QAbstractItemView* list, int row) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Registered {
        QPointer<QAbstractItemView> list;
        int nameColumn;
        NameSource source;
        int page;
    };
    const Registered* find(NameSource source) const;
    const Registered* find(const QAbstractItemView* list) const;
    // Runs an action that needs a name on `name`.
    void act(NameMenu menu, NameAction action, const std::string& name);
    // "so搜同名": the search engine of "services.ini"; the main menu warns first when offline.
    void search(NameMenu menu, const std::string& name);

    MainWindow& m_window;
    ScoreReportService& m_reports;
    FavouritesService& m_favourites;
    std::vector<Registered> m_lists;
    // The list a menu was popped up over or double-clicked, until its action runs.
    QPointer<QAbstractItemView> m_clickedList;
};

// The main window's name actions (null before AttachNameLists).
NameActions* NameActionsOf(const MainWindow& window);

} // namespace seldora::gui
