#pragma once
// The 推荐 column at the end of every name list: the recommendation of each row's name for the baby of the
// saved profile (its favourable element), judged once a name while the profile stays.
#include <QString>

#include <optional>

namespace seldora {
struct NameRecord;
}

namespace seldora::gui {

struct AppContext;

namespace RecommendationColumn {

// The program's context the column reads from, set by the main window and removed when the window goes;
// without one the column is empty. Removing a context that is no longer the column's changes nothing.
void Install(AppContext& context);
void Remove(const AppContext& context);

// The recommendation (0..100) of a row's name; nullopt when it has none (the guard rejects it, no database).
std::optional<int> ValueOf(const NameRecord& record);
// Its reasons, one a line, for the cell's tooltip; "" without any.
QString TipOf(const NameRecord& record);

} // namespace RecommendationColumn

} // namespace seldora::gui
