#include "core/numerology/ReportNotes.h"

#include <gtest/gtest.h>

using namespace seldora;

TEST(ReportNotes, TheCarriedNotesAreOurFullTextsAsHtmlFragments) {
    const std::string grid(ScoreReportNote());
    EXPECT_EQ(grid.rfind("说明：五格剖象法所用字的笔划以《康熙字典》为准", 0), 0u);
    EXPECT_NE(grid.find("外格"), std::string::npos) << "the lines on how the grids are computed";
    EXPECT_TRUE(grid.ends_with("切勿影响生活!"));

    const std::string women(NoWomenNote());
    EXPECT_EQ(women.rfind("关于女性不宜数理:<br>", 0), 0u);
    for (const char* number : {"21", "23", "26", "28", "29", "33", "39"})
        EXPECT_NE(women.find(number), std::string::npos) << number;
    EXPECT_EQ(women.find('\n'), std::string::npos);
    EXPECT_EQ(women.find('\0'), std::string::npos);
}
