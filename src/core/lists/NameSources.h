#pragma once
// Which list a name action takes its name from. Every window with name lists has a menu of five actions;
// an action looks at the list windows that are open (visible or not, never which has the focus) and takes
// the selected name of the first source in its row that applies.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace seldora {

// The window whose menu was used.
enum class NameMenu { Main, Attribute, SuperFilter, NumerologyFilter, Poetry };

// The five entries of every name menu, in menu order.
enum class NameAction { Score, Copy, AddFavourite, ShowFavourites, Search };

// Where a name can come from: a list window's list, or the list of the main window's current page (pages
// 5, 6, 7 and 9 have one; the others do not).
enum class NameSource { NumerologyFilter, SuperFilter, Attribute, MainPage, Poetry };

// The menu captions in menu order ("名字评分", "复制此名", "加入自选", "查看自选", "so搜同名").
const std::vector<NameAction>& NameMenuActions();
const char* NameActionCaption(NameAction action);

// The sources of an action, in order of preference. Empty for "查看自选", which needs no name.
std::vector<NameSource> SourcesOf(NameMenu menu, NameAction action);

// What the windows look like now: whether a source applies (a window source when its window exists, the
// main-page source when the current page has a list) and the selected name of its list ("" without one).
struct NameSourceState {
    std::function<bool(NameSource)> applies;
    std::function<std::string(NameSource)> selectedName;
};

struct FoundName {
    std::optional<NameSource> source; // nullopt when no source applies
    std::string name;                 // the selected name of that source, "" without a selection
};

FoundName FindName(NameMenu menu, NameAction action, const NameSourceState& state);

// "名字评分": the name whose report to show, or nullopt when nothing is shown. `reportName` is
// CurrentReportName and is updated as the action does: to the found name, also to "" when the source
// has no selection; left as it was when no source applies (the main menu then shows it again).
std::optional<std::string> ScoreActionName(NameMenu menu, const NameSourceState& state,
                                           std::string& reportName);

} // namespace seldora
