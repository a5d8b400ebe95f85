// The radical table decides every Kangxi count: a side form must count with the strokes of its full
// form, and the two 阝 and the two 月 must not be confused (the usual faults of stroke tables).
#include "tools/refdb/RadicalTable.h"

#include <gtest/gtest.h>

using namespace refdb;

namespace {

const RadicalTable& Radicals() {
    static const RadicalTable table = RadicalTable::load(std::string(SELDORA_SOURCE_DIR) + "/data/chars/radicals.tsv");
    return table;
}

} // namespace

TEST(RadicalTable, SideFormsCountWithTheirFullForm) {
    const std::pair<const char*, int> cases[] = {
        {"氵", 4}, {"扌", 4}, {"忄", 4}, {"艹", 6}, {"辶", 7}, {"阝左", 8}, {"阝右", 7},
        {"王旁", 5}, {"礻", 5}, {"衤", 6}, {"纟", 6}, {"犭", 4}, {"月旁", 6}, {"月", 4},
        {"钅", 8}, {"讠", 7}, {"亻", 2}, {"刂", 2}, {"灬", 4}, {"罒", 6}, {"耂", 6},
    };
    for (const auto& [form, strokes] : cases) EXPECT_EQ(Radicals().strokesOfForm(form), strokes) << form;
    // A bare 阝 or 王 is ambiguous and counts as nothing.
    EXPECT_EQ(Radicals().strokesOfForm("阝"), 0);
    EXPECT_EQ(Radicals().strokesOfForm("王"), 0);
}

TEST(RadicalTable, AllRadicalsWithTheirKangxiNumbers) {
    ASSERT_TRUE(Radicals().complete());
    const std::tuple<int, const char*, int> cases[] = {
        {1, "一", 1}, {85, "水", 4}, {96, "玉", 5}, {130, "肉", 6}, {140, "艸", 6}, {162, "辵", 7},
        {163, "邑", 7}, {170, "阜", 8}, {74, "月", 4}, {214, "龠", 17}, {120, "糸", 6}, {187, "馬", 10},
    };
    for (const auto& [n, form, strokes] : cases) {
        EXPECT_EQ(Radicals().byNumber(n).form, form) << n;
        EXPECT_EQ(Radicals().byNumber(n).strokes, strokes) << n;
    }
    EXPECT_EQ(Radicals().displayForm(120, true), "纟");
    EXPECT_EQ(Radicals().displayForm(120, false), "糸");
    EXPECT_EQ(Radicals().displayForm(85, true), "水");
    EXPECT_EQ(Radicals().byNumber(0).strokes, 0);
    EXPECT_EQ(Radicals().byNumber(215).strokes, 0);
}

TEST(RadicalTable, IncompleteTableIsRecognised) {
    auto rows = ParseTable("1\t一\t1\n2\t丨\t1\n");
    EXPECT_FALSE(RadicalTable::fromRows(rows).complete());
}
