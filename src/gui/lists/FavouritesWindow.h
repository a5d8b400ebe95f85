#pragma once
// "自选名字列表": the favourites of the surname in the profile's surname box, and the frozen report of
// the selected one, with print, print preview, deletion and a way to list another surname. Ticking two to
// four names and "比较所选名字" shows them side by side in the same pane, printable like a report.
#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;

namespace seldora {
class FavouriteStore;
}

namespace seldora::gui {

struct AppContext;
class FavouriteKeysModel;
class LocalPageBrowser;

class FavouritesWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "自选名字列表";

    // `surnameBox` is the profile's surname box: its text filters the list and "重设姓氏" writes it.
    FavouritesWindow(AppContext& context, FavouriteStore& store, QLineEdit* surnameBox,
                     QWidget* parent = nullptr);

    // Refills the list (keys containing the surname box's text as typed, every key when it is empty)
    // and shows the first entry's report; the selection is left as it is.
    void LoadFavourites();

    // "重设姓氏": asks for the surname; OK makes it the current surname, and the current surname goes back
    // into the surname box either way.
    void ResetSurname();
    // "比较所选名字": the ticked names side by side; fewer than two or more than four are refused.
    void CompareTicked();
    // The full names of the ticked entries, in list order.
    std::vector<std::string> tickedNames() const;

    // "删除" of the context menu: the selected favourite, without asking.
    void DeleteSelected();
    // "删除本姓氏下所有自选名字": after the confirmation, every favourite containing the surname.
    void DeleteSurname();

    QListView* list() const { return m_list; }
    FavouriteKeysModel* keys() const { return m_keys; }
    LocalPageBrowser* browser() const { return m_browser; }
    // The line above the report where the name scores otherwise today than when it was frozen.
    QLabel* scoreNote() const { return m_scoreNote; }
    QMenu* contextMenu() const { return m_menu; }
    // Prepares the context menu for the entry at `at` (list coordinates): selects it and captions
    // "删除" with its name.
    void prepareMenu(const QPoint& at);

private:
    void showEntry(const QString& key);
    // The selected row, -1 without one.
    int selectedRow() const;
    void showBlankPage();

    AppContext& m_context;
    FavouriteStore& m_store;
    QPointer<QLineEdit> m_surnameBox;
    QListView* m_list = nullptr;
    FavouriteKeysModel* m_keys = nullptr;
    LocalPageBrowser* m_browser = nullptr;
    QLabel* m_scoreNote = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_deleteOne = nullptr;
};

} // namespace seldora::gui
