#pragma once
// "为我推荐": the 100 best recommended names of every name the high-score mode could draw for the profile
// on page 0, each with its reasons as the name's tooltip; a selected name goes to the favourites.
#include "core/db/NameRecord.h"
#include "core/generation/RecommendedNames.h"

#include <QWidget>
#include <vector>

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

    // Ranks the names of the profile as page 0 holds it now (the saved surname and favourable element) on a
    // worker thread, then lists the best; a profile no name can be made for is told in
    // a message and leaves the list empty. A click while a ranking runs waits for that one.
    void refresh();
    bool ranking() const { return m_ranking; }

    ResultList* list() const { return m_list; }
    QPushButton* addButton() const { return m_add; }

private:
    void showRanked(const RecommendedNames& ranked, std::vector<NameRecord> records);

    AppContext& m_context;
    FavouritesService& m_favourites;
    ResultList* m_list = nullptr;
    QPushButton* m_add = nullptr;
    QLabel* m_count = nullptr;
    bool m_ranking = false;
};

} // namespace seldora::gui
