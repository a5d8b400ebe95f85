#include "core/lists/NameSources.h"

namespace seldora {

const std::vector<NameAction>& NameMenuActions() {
    static const std::vector<NameAction> actions = {NameAction::Score, NameAction::Copy,
                                                    NameAction::AddFavourite, NameAction::ShowFavourites,
                                                    NameAction::Search};
    return actions;
}

const char* NameActionCaption(NameAction action) {
    switch (action) {
    case NameAction::Score:
        return "名字评分";
    case NameAction::Copy:
        return "复制此名";
    case NameAction::AddFavourite:
        return "加入自选";
    case NameAction::ShowFavourites:
        return "查看自选";
    case NameAction::Search:
        return "so搜同名";
    }
    return "";
}

namespace {

using S = NameSource;

// The list a window's own "复制此名" reads.
S OwnList(NameMenu menu) {
    switch (menu) {
    case NameMenu::Attribute:
        return S::Attribute;
    case NameMenu::SuperFilter:
        return S::SuperFilter;
    case NameMenu::NumerologyFilter:
        return S::NumerologyFilter;
    case NameMenu::Poetry:
        return S::Poetry;
    case NameMenu::Main:
        break;
    }
    return S::MainPage;
}

} // namespace

std::vector<NameSource> SourcesOf(NameMenu menu, NameAction action) {
    if (action == NameAction::ShowFavourites) return {};
    // The poetry window's menu works on its own list only.
    if (menu == NameMenu::Poetry) return {S::Poetry};
    if (menu == NameMenu::Main) {
        if (action == NameAction::Score)
            return {S::NumerologyFilter, S::SuperFilter, S::Attribute, S::MainPage};
        return {S::NumerologyFilter, S::SuperFilter, S::MainPage};
    }
    switch (action) {
    case NameAction::Score:
        return {S::NumerologyFilter, S::SuperFilter, S::Attribute};
    case NameAction::Copy:
        return {OwnList(menu)};
    case NameAction::AddFavourite:
    case NameAction::Search:
        // The numerology filter's search goes where its favourites go: to the filter windows' selection.
        if (menu == NameMenu::Attribute) return {S::Attribute, S::SuperFilter};
        return {S::NumerologyFilter, S::SuperFilter};
    case NameAction::ShowFavourites:
        break;
    }
    return {};
}

FoundName FindName(NameMenu menu, NameAction action, const NameSourceState& state) {
    for (NameSource source : SourcesOf(menu, action))
        if (state.applies(source)) return {source, state.selectedName(source)};
    return {};
}

std::optional<std::string> ScoreActionName(NameMenu menu, const NameSourceState& state,
                                           std::string& reportName) {
    const FoundName found = FindName(menu, NameAction::Score, state);
    if (found.source)
        reportName = found.name;
    else if (menu != NameMenu::Main)
        return std::nullopt;
    if (reportName.empty()) return std::nullopt;
    return reportName;
}

} // namespace seldora
