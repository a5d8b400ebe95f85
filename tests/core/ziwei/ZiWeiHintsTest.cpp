// The hover texts of the drawn chart, over every palace of charts across the years the page offers.
#include "core/ziwei/ZiWeiHints.h"
#include "core/text/Utf8.h"
#include "core/ziwei/ZiWeiTables.h"
#include "support/ZiWeiBirth.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace seldora;
using namespace seldora::test;

TEST(ZiWeiHints, EveryPalaceExplainsItselfAndEveryMarkItShows) {
    const char* stages[] = {"长生", "沐浴", "冠带", "临官", "帝旺", "衰", "病", "死", "墓", "绝", "胎", "养"};
    int charts = 0;
    for (int year = 1902; year <= 2100; year += 7) {
        for (const char* moment : {"-03-11 5", "-09-27 18"}) {
            const ZiWeiChart chart = FinishedChart(ZiWeiBirth((std::to_string(year) + moment).c_str(), year % 2 == 0));
            ++charts;
            for (int branch = 1; branch <= 12; ++branch) {
                const std::string hint = ZiWeiPalaceHint(chart, branch);
                const int k = WrapBranch(branch - chart.mingPalace + 1) - 1;
                const std::string name = RemoveSpaces(PalaceName(k));
                ASSERT_TRUE(hint.starts_with(name)) << hint;
                EXPECT_EQ(hint.find("命宫：全盘") != std::string::npos, branch == chart.mingPalace) << hint;
                EXPECT_EQ(hint.find("身宫在此") != std::string::npos, branch == chart.bodyPalace) << hint;
                EXPECT_NE(hint.find("大限"), std::string::npos) << hint;
                const PalaceCell& cell = chart.cell(branch);
                for (int number : cell.stars) {
                    const ZiWeiStar& star = chart.star(number);
                    EXPECT_NE(hint.find(star.name), std::string::npos) << hint;
                    if (!star.transformation.empty()) {
                        EXPECT_NE(hint.find("化" + star.transformation + "："), std::string::npos) << hint;
                    }
                    const std::string bright = RemoveSpaces(Trim(star.brightness));
                    if (!bright.empty()) {
                        EXPECT_NE(hint.find("\n" + bright + "："), std::string::npos) << hint;
                    }
                }
                const std::string stage = RemoveSpaces(Trim(cell.field(15)));
                if (std::find(std::begin(stages), std::end(stages), stage) != std::end(stages)) {
                    EXPECT_NE(hint.find("十二长生 " + stage + "："), std::string::npos) << hint;
                }
            }
        }
    }
    EXPECT_GT(charts, 50);
    EXPECT_EQ(ZiWeiPalaceHint(FinishedChart(ZiWeiBirth("1990-05-20 12")), 0), "");
    EXPECT_NE(std::string(ZiWeiGuideText()).find("仅供参考"), std::string::npos);
}
