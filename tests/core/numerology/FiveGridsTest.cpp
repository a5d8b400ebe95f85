#include "core/chars/Strokes.h"
#include "core/numerology/FiveGrids.h"

#include <gtest/gtest.h>

#include <vector>

using namespace seldora;

namespace {

struct GridCase {
    const char* what;
    std::vector<int> name; // Kangxi strokes of the full name's characters
    bool singleSurname;
    int s1, s2;
    FiveGrids expected;
};

FiveGrids Grids(int heaven, int person, int earth, int outer, int total) {
    return {true, heaven, person, earth, outer, total};
}

} // namespace

TEST(FiveGridsTest, EveryLayoutOfTheStrokeTable) {
    const GridCase cases[] = {
        {"张三: two characters", {11, 3}, true, 11, 0, Grids(12, 14, 4, 2, 14)},
        {"two characters ignore the surname", {11, 3}, false, 99, 99, Grids(12, 14, 4, 2, 14)},
        {"single surname, two given", {11, 11, 14}, true, 11, 0, Grids(12, 22, 25, 15, 36)},
        {"single surname is read from the surname", {11, 11, 14}, true, 7, 0, Grids(8, 18, 25, 19, 36)},
        {"欧阳明: compound, one given (+1)", {15, 17, 8}, false, 15, 17, Grids(32, 25, 9, 16, 40)},
        {"single surname, three given", {11, 3, 4, 5}, true, 11, 0, Grids(12, 14, 12, 10, 23)},
        {"compound, two given (no +1)", {15, 17, 8, 14}, false, 15, 17, Grids(32, 25, 22, 29, 54)},
        {"heavy characters pass 81 unfolded", {30, 30, 33, 30}, true, 30, 0, Grids(31, 60, 93, 64, 123)},
        {"unknown characters count 0", {0, 0, 0}, true, 0, 0, Grids(1, 0, 0, 1, 0)},
    };
    for (const auto& c : cases) {
        const FiveGrids g = FiveGridsOf(c.name, c.singleSurname, c.s1, c.s2);
        EXPECT_EQ(g, c.expected) << c.what;
        // When the surname strokes are those of the name's leading characters the layouts agree on
        // 外格 = 天格 + 地格 − 人格.
        const bool surnameLeads = c.name.size() == 2 || (c.s1 == c.name[0] && (c.singleSurname || c.s2 == c.name[1]));
        if (surnameLeads) {
            EXPECT_EQ(g.outer, g.heaven + g.earth - g.person) << c.what;
        }
    }
}

TEST(FiveGridsTest, LengthsWithoutALayoutGiveEmptyGrids) {
    for (const std::vector<int>& name : std::vector<std::vector<int>>{{}, {11}, {1, 2, 3, 4, 5}}) {
        const FiveGrids g = FiveGridsOf(name, true, 11, 0);
        EXPECT_FALSE(g.valid) << name.size();
        EXPECT_EQ(g.text(), "");
    }
    for (const char* name : {"", "张", "张三四五六", "张三四五六七", "ab", "张a", "Ann", "   ", "张😀三", "张𠀀", "张三，"})
        EXPECT_FALSE(ComputeFiveGrids(name, "张").valid) << name;
    EXPECT_TRUE(ComputeFiveGrids("张\u3000三", "张").valid) << "a full-width space is a space";
}

TEST(FiveGridsTest, TextIsTheStoredOrder) {
    EXPECT_EQ(Grids(32, 25, 9, 16, 40).text(), "32,25,9,16,40");
}

// These rest on the Kangxi stroke table: 张 11, 三 3, 欧 (歐) 15, 阳 (陽) 17, 明 8.
TEST(FiveGridsTest, NamesWithTheirKangxiStrokes) {
    struct {
        const char *name, *surname;
        FiveGrids expected;
    } cases[] = {
        {"张三", "张", Grids(12, 14, 4, 2, 14)},
        {"张 三 ", " 张", Grids(12, 14, 4, 2, 14)},
        {"欧阳明", "欧阳", Grids(32, 25, 9, 16, 40)},
        {"欧阳 明", "欧 阳", Grids(32, 25, 9, 16, 40)},
    };
    for (const auto& c : cases) EXPECT_EQ(ComputeFiveGrids(c.name, c.surname), c.expected) << c.name;

    // A compound surname with two given characters, checked against the strokes the table gives.
    const int o = KangxiStrokes("欧"), y = KangxiStrokes("阳"), m = KangxiStrokes("明"), s = KangxiStrokes("三");
    const int name[] = {o, y, m, s};
    EXPECT_EQ(ComputeFiveGrids("欧阳明三", "欧阳"), FiveGridsOf(name, false, o, y));
    EXPECT_EQ(ComputeFiveGrids("欧阳明三", "欧阳").outer, o + y + m + s - (y + m));
}
