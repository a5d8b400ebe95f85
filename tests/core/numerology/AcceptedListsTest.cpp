// The filter's starting lists and the verdict groups of its number tables, checked over all 81 numbers.
#include "core/numerology/AcceptedLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace seldora;

namespace {

std::set<int> Group(LuckLevel level, NumberTable table) {
    const auto numbers = VerdictGroup(level, table);
    return {numbers.begin(), numbers.end()};
}

std::set<int> GoodGroups(NumberTable table) {
    std::set<int> good;
    for (LuckLevel level : {LuckLevel::Great, LuckLevel::Good, LuckLevel::Half})
        good.merge(Group(level, table));
    return good;
}

} // namespace

TEST(AcceptedLists, TheStartingListsAreTheGoodNumbers) {
    const std::set<int> n45 = NumbersOfList(kGoodNumbers45);
    const std::set<int> n47 = NumbersOfList(kGoodNumbers47);
    EXPECT_EQ(n45.size(), 45u);
    EXPECT_EQ(n47.size(), 47u);
    EXPECT_EQ(n47, GoodGroups(NumberTable::Heaven)) << "47: every 大吉, 吉 and 半吉 number";
    std::set<int> without = n47;
    without.erase(26);
    without.erase(68);
    EXPECT_EQ(n45, without);
    EXPECT_EQ(TitlesOfList(kGoodTalents39).size(), 39u);
    EXPECT_EQ(NumberListText(std::vector<int>(n47.begin(), n47.end())), kGoodNumbers47) << "ascending, one comma each";
    EXPECT_EQ(AllNumbersList().substr(0, 6), "1,2,3,");
    EXPECT_EQ(NumbersOfList(AllNumbersList()).size(), 81u);
}

TEST(AcceptedLists, GroupsFollowTheVerdictsOfEveryNumber) {
    for (NumberTable table : {NumberTable::Heaven, NumberTable::Grid}) {
        std::map<int, int> memberships;
        for (LuckLevel level : kNumberGroups)
            for (int n : VerdictGroup(level, table)) {
                ++memberships[n];
                const bool own = LuckLevelOf(n) == level;
                // 55, a 半吉 number, also stands in the tables' 大吉 group.
                EXPECT_TRUE(own || (n == 55 && level == LuckLevel::Great)) << n;
            }
        for (int n = 1; n <= kNumberCount; ++n) {
            const int expected = n == 55 ? 2 : (n == 68 && table == NumberTable::Grid) ? 0 : 1;
            EXPECT_EQ(memberships[n], expected) << n;
        }
    }
}

TEST(AcceptedLists, EntriesReadAsWholeNumbers) {
    EXPECT_EQ(NumbersOfList(" 5,05,,x,1.5,7 "), (std::set<int>{5, 7}));
    const std::vector<std::pair<std::string, std::optional<std::string>>> lists = {
        {" 5,05,,81,1 ", std::nullopt},
        {"", std::nullopt},
        {"5,x,1.5", "x"},
        {"abc,100,-5", "abc"},
        {"1,100", "100"},
        {"0,3", "0"},
        {"3, -5", "-5"},
    };
    for (const auto& [list, invalid] : lists)
        EXPECT_EQ(FirstInvalidNumber(list), invalid) << list;
    EXPECT_EQ(FirstInvalidTalent(" 木火土 ,,金金金,"), std::nullopt);
    EXPECT_EQ(FirstInvalidTalent("木火土,木火,金水木土"), "木火");
    EXPECT_EQ(FirstInvalidTalent("木火土,abc,-5"), "abc");
    EXPECT_EQ(TitlesOfList(" 木火土 ,,金金金"), (std::set<std::string>{"木火土", "金金金"}));
}
