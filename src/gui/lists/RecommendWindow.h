#pragma once
// "为我推荐": the 100 best recommended names of every name the high-score mode could draw for the profile
// on page 0, each with its reasons as the name's tooltip; a selected name goes to the favourites.
#include <QWidget>

class QLabel;
class QPushButton;

namespace seldora::gui {

struct AppContext;
class FavouritesService;
class ResultList;

class RecommendWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "为我推荐";
    static constexpr size_t kShown = 100;

    RecommendWindow(AppContext& context, FavouritesService& favourites, QWidget* parent = nullptr);

    // Ranks the names of the profile as page 0 holds it now (the saved surname and favourable element) and
    // lists the best; a profile no name can be made for is told in a message and leaves the list empty.
    void refresh();

    ResultList* list() const { return m_list; }
    QPushButton* addButton() const { return m_add; }

private:
    AppContext& m_context;
    FavouritesService& m_favourites;
    ResultList* m_list = nullptr;
    QPushButton* m_add = nullptr;
    QLabel* m_count = nullptr;
};

} // namespace seldora::gui
