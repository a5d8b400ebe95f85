// Which list each name action takes its name from, for every menu and every set of open windows.
#include "core/lists/NameSources.h"

#include <gtest/gtest.h>

#include <set>

using namespace seldora;

namespace {

using M = NameMenu;
using A = NameAction;
using S = NameSource;

// The windows that are open; the main page counts as open when it shows one of the four result lists.
// Every list has a selection named after it, so the found name tells the source.
NameSourceState State(std::set<S> open) {
    return {[open](S s) { return open.count(s) > 0; },
            [](S s) {
                switch (s) {
                case S::NumerologyFilter:
                    return std::string("数理");
                case S::SuperFilter:
                    return std::string("超级");
                case S::Attribute:
                    return std::string("属性");
                case S::MainPage:
                    return std::string("主页");
                case S::Poetry:
                    return std::string("诗词");
                }
                return std::string();
            }};
}

struct Case {
    M menu;
    A action;
    std::set<S> open;
    const char* expected; // the found name; "" when no source applies
};

} // namespace

TEST(NameSources, EachActionTakesTheFirstOpenSourceOfItsRow) {
    const std::set<S> all = {S::NumerologyFilter, S::SuperFilter, S::Attribute, S::MainPage};
    const Case cases[] = {
        // Main menu, "名字评分": numerology filter, super filter, attribute window, main page.
        {M::Main, A::Score, all, "数理"},
        {M::Main, A::Score, {S::SuperFilter, S::Attribute, S::MainPage}, "超级"},
        {M::Main, A::Score, {S::Attribute, S::MainPage}, "属性"},
        {M::Main, A::Score, {S::MainPage}, "主页"},
        {M::Main, A::Score, {}, ""},
        // Main menu, copy, add and search skip the attribute window.
        {M::Main, A::Copy, {S::SuperFilter, S::MainPage}, "超级"},
        {M::Main, A::Copy, {S::Attribute, S::MainPage}, "主页"},
        {M::Main, A::AddFavourite, {S::NumerologyFilter, S::MainPage}, "数理"},
        {M::Main, A::AddFavourite, {S::Attribute}, ""},
        {M::Main, A::Search, {S::Attribute, S::MainPage}, "主页"},
        {M::Main, A::Search, {S::SuperFilter, S::MainPage}, "超级"},
        // List windows, "名字评分": the filters first, then the attribute window.
        {M::Attribute, A::Score, {S::Attribute, S::SuperFilter}, "超级"},
        {M::Attribute, A::Score, {S::Attribute, S::MainPage}, "属性"},
        {M::SuperFilter, A::Score, {S::SuperFilter, S::NumerologyFilter}, "数理"},
        {M::NumerologyFilter, A::Score, {S::NumerologyFilter, S::Attribute}, "数理"},
        // Each window's copy uses its own list, whatever else is open.
        {M::Attribute, A::Copy, all, "属性"},
        {M::SuperFilter, A::Copy, all, "超级"},
        {M::NumerologyFilter, A::Copy, all, "数理"},
        // Attribute window: add and search prefer its own list, then the super filter.
        {M::Attribute, A::AddFavourite, all, "属性"},
        {M::Attribute, A::Search, {S::SuperFilter, S::MainPage}, "超级"},
        // Filter windows: add and search go to the numerology filter, then the super filter.
        {M::SuperFilter, A::AddFavourite, {S::SuperFilter, S::NumerologyFilter}, "数理"},
        {M::SuperFilter, A::Search, {S::SuperFilter, S::Attribute}, "超级"},
        {M::NumerologyFilter, A::AddFavourite, {S::NumerologyFilter}, "数理"},
        {M::NumerologyFilter, A::Search, {S::NumerologyFilter, S::SuperFilter}, "数理"},
        // The poetry window's menu works on its own list only.
        {M::Poetry, A::Score, {S::Poetry, S::NumerologyFilter}, "诗词"},
        {M::Poetry, A::Copy, {S::Poetry, S::MainPage}, "诗词"},
        {M::Poetry, A::Search, {S::Poetry}, "诗词"},
        // "查看自选" needs no name.
        {M::Main, A::ShowFavourites, all, ""},
    };
    for (const Case& c : cases) {
        const FoundName found = FindName(c.menu, c.action, State(c.open));
        EXPECT_EQ(found.name, c.expected)
            << NameActionCaption(c.action) << " from menu " << static_cast<int>(c.menu) << " with "
            << c.open.size() << " sources open";
        EXPECT_EQ(found.source.has_value(), *c.expected != '\0');
    }
}

TEST(NameSources, ScoreActionKeepsTheReportNameOnlyWhereTheMainMenuHasNoSource) {
    struct ScoreCase {
        M menu;
        std::set<S> open;
        bool selected; // the source list has a selected row
        std::optional<std::string> shown;
        std::string reportNameAfter;
    };
    const ScoreCase cases[] = {
        {M::Main, {S::MainPage}, true, "主页", "主页"},
        {M::Main, {S::MainPage}, false, std::nullopt, ""}, // no selection empties it, shows nothing
        {M::Main, {}, true, "上次", "上次"},               // no source: the last report again
        {M::Attribute, {S::Attribute}, false, std::nullopt, ""},
        {M::Attribute, {S::Attribute}, true, "属性", "属性"},
    };
    for (const ScoreCase& c : cases) {
        NameSourceState state = State(c.open);
        if (!c.selected) state.selectedName = [](S) { return std::string(); };
        std::string reportName = "上次";
        EXPECT_EQ(ScoreActionName(c.menu, state, reportName), c.shown);
        EXPECT_EQ(reportName, c.reportNameAfter);
    }
}

TEST(NameSources, MenusListTheFiveActionsInOrder) {
    std::vector<std::string> captions;
    for (A a : NameMenuActions())
        captions.push_back(NameActionCaption(a));
    EXPECT_EQ(captions,
              (std::vector<std::string>{"名字评分", "复制此名", "加入自选", "查看自选", "so搜同名"}));
}
