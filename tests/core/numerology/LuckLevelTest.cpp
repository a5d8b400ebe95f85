#include "core/numerology/LuckLevel.h"
#include "core/numerology/NumberElement.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

using namespace seldora;

TEST(LuckLevelTest, EveryNumberFrom1To81HasItsVerdict) {
    const std::map<std::string, std::vector<int>> lists = {
        {"大吉", {1, 3, 5, 11, 13, 15, 16, 18, 21, 23, 24, 25, 31, 32, 33, 35, 37, 39, 41, 45, 47, 48, 52, 57, 61,
                 63, 65, 67, 68, 81}},
        {"半吉", {6, 17, 26, 27, 29, 30, 38, 49, 51, 55, 58, 71, 72, 75, 77}},
        {"吉", {7, 8}},
        {"凶", {4, 9, 10, 12, 14, 19, 20, 22, 28, 36, 40, 42, 43, 44, 46, 50, 53, 54, 56, 59, 60, 62, 64, 66, 69,
               70, 73, 74, 76, 78, 79, 80}},
        {"大凶", {2, 34}},
    };
    std::set<int> seen;
    for (const auto& [verdict, numbers] : lists)
        for (int n : numbers) {
            EXPECT_EQ(LuckLevelText(LuckLevelOf(n)), verdict) << n;
            EXPECT_EQ(LuckLevelFromText(verdict), LuckLevelOf(n));
            seen.insert(n);
        }
    EXPECT_EQ(seen.size(), 81u) << "the lists cover 1 to 81 once each";
    for (int n : {0, -1, 82, 100, 123}) {
        EXPECT_EQ(LuckLevelOf(n), LuckLevel::None) << n;
        EXPECT_EQ(LuckLevelText(LuckLevelOf(n)), "");
    }
    EXPECT_EQ(LuckLevelFromText("平"), LuckLevel::None);
}

TEST(LuckLevelTest, ElementOfNumber) {
    const std::map<int, std::string> cases = {
        {0, ""},    {-3, ""},   {1, "木"},  {2, "木"},  {3, "火"},  {4, "火"},  {5, "土"},  {6, "土"},
        {7, "金"},  {8, "金"},  {9, "水"},  {10, "水"}, {11, "木"}, {14, "火"}, {20, "水"}, {25, "土"},
        {40, "水"}, {81, "木"}, {99, "水"}, {100, "水"}, {123, "火"},
    };
    for (const auto& [n, element] : cases) EXPECT_EQ(ElementOfNumber(n), element) << n;
}

TEST(LuckLevelTest, ThreeTalentsTitleReadsHeavenPersonEarth) {
    EXPECT_EQ(ThreeTalentsTitle({true, 12, 14, 4, 2, 14}), "木火火");
    EXPECT_EQ(ThreeTalentsTitle({true, 32, 25, 9, 16, 40}), "木土水");
    EXPECT_EQ(ThreeTalentsTitle({true, 1, 0, 0, 1, 0}), "木") << "unknown strokes leave elements out";
    EXPECT_EQ(ThreeTalentsTitle({}), "");
}
