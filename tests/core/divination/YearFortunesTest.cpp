#include "core/divination/YearFortunes.h"

#include "core/text/Utf8.h"

#include "support/CrLfLines.h"

#include <gtest/gtest.h>

using namespace seldora;
using seldora::test::CrLfLines;

TEST(YearFortunes, ChoiceTextsNameTheAnimalAndEndWithASpace) {
    EXPECT_EQ(YearFortuneItem(1), "生肖鼠的2016年的运程 ");
    EXPECT_EQ(YearFortuneItem(9), "生肖猴的2016年的运程 ");
    EXPECT_EQ(YearFortuneItemAnimal("生肖狗的2016年的运程 "), 11);
    EXPECT_EQ(YearFortuneItemAnimal("生肖狗的2016年的运程"), 0);
    EXPECT_EQ(YearFortuneItem(13), "");
}

TEST(YearFortunes, DogTextOpensWithItsYear) {
    EXPECT_EQ(std::string(YearFortuneText(11)).rfind("    生肖狗2016年利于学业、文书与进修", 0), 0u);
}

TEST(YearFortunes, EveryTextHasTheSectionsInOrderAndItsLength) {
    const std::vector<std::string> sections = {"事业运", "财富运", "感情运", "健康运",
                                               "贵人运", "平安运", "学业运", "方位运"};
    for (int b = 1; b <= 12; ++b) {
        const std::string_view text = YearFortuneText(b);
        const size_t length = Utf8Length(text);
        EXPECT_GE(length, 917u) << b;
        EXPECT_LE(length, 1056u) << b;
        auto lines = CrLfLines(text);
        // Only the rat's text opens with the overall verdict's heading.
        if (b == 1) {
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.front(), "总体运势总评");
            lines.erase(lines.begin());
        }
        ASSERT_EQ(lines.size(), 17u) << b;
        for (size_t i = 0; i < lines.size(); i += 2) {
            EXPECT_EQ(lines[i].rfind("    ", 0), 0u) << b << " line " << i;
            EXPECT_NE(lines[i][4], ' ') << b << " line " << i;
            if (i + 1 < lines.size()) {
                EXPECT_EQ(lines[i + 1], sections[i / 2]) << b;
            }
        }
        EXPECT_NE(std::string(text).find("2016"), std::string::npos) << b;
    }
}
