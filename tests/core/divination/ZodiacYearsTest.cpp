#include "core/divination/ZodiacYears.h"

#include "support/CrLfLines.h"

#include <gtest/gtest.h>


using namespace seldora;
using seldora::test::CrLfLines;

TEST(ZodiacYears, TableHasNineteenLinesWithEachYearUnderItsAnimal) {
    const std::string table = ZodiacYearTable();
    EXPECT_NE(table.substr(table.size() - 2), "\r\n");
    const auto lines = CrLfLines(table);
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[0], "鼠   牛   虎   兔   龙   蛇   马   羊   猴   鸡   狗   猪 ");
    EXPECT_EQ(lines[1], "子   丑   寅   卯   辰   巳   午   未   申   酉   戌   亥 ");
    EXPECT_EQ(lines[2], "1900 1901 1902 1903 1904 1905 1906 1907 1908 1909 1910 1911 ");
    EXPECT_EQ(lines[18], "2092 2093 2094 2095 2096 2097 2098 2099 2100 2101 2102 2103 ");
    // Every year line: twelve years of five columns each, the first one of the rat.
    for (size_t i = 2; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i].size(), 60u) << i;
        const int first = std::stoi(lines[i].substr(0, 4));
        EXPECT_EQ(first, 1900 + 12 * static_cast<int>(i - 2));
        EXPECT_EQ(ZodiacBranchOfYear(first), 1);
    }
}

TEST(ZodiacYears, AnimalsOfYearsAndNames) {
    EXPECT_STREQ(ZodiacAnimal(ZodiacBranchOfYear(2016)), "猴");
    EXPECT_STREQ(ZodiacAnimal(ZodiacBranchOfYear(2018)), "狗");
    EXPECT_STREQ(ZodiacAnimal(ZodiacBranchOfYear(1899)), "猪");
    EXPECT_EQ(ZodiacAnimalIndexOf("狗"), 11);
    EXPECT_EQ(ZodiacAnimalIndexOf("狗狗"), 0);
    EXPECT_STREQ(ZodiacAnimal(0), "");
}
