#include "core/text/Gbk.h"
#include "core/ziwei/ZiWeiRendering.h"
#include "support/ZiWeiBirth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace seldora;
using namespace seldora::test;

namespace {

// The lines of a rendered chart as GBK bytes, each without its CR LF.
std::vector<std::string> GbkLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(ToGbk(text.substr(start, end - start)));
    EXPECT_EQ(start, text.size()) << "the text ends with CR LF";
    return lines;
}

// The 20 bytes of a palace column (0 … 3 from the left) of a line.
std::string Column(const std::string& gbkLine, int column) { return FromGbk(gbkLine.substr(2 + 22 * column, 20)); }

// Centre block (42 bytes) of a middle-row line.
std::string Centre(const std::string& gbkLine) { return FromGbk(gbkLine.substr(24, 42)); }

std::vector<std::string> Render(const char* birth, bool female = false, int chart = 3, int stars = 3) {
    return GbkLines(RenderZiWeiChart(FinishedChart(ZiWeiBirth(birth, female, chart, stars))));
}

constexpr int kNameLines[] = {7, 8, 14, 15, 22, 23, 31, 32}; // 1-based line numbers of the name lines

} // namespace

TEST(ZiWeiRendering, EveryLineIsNinetyBytesAtEveryDetail) {
    const char* births[] = {"1990-05-20 12", "2020-05-23 0", "2016-01-01 23", "1984-02-04 12", "1901-02-19 0",
                            "2048-12-31 23", "1949-10-01 15", "2000-02-29 7", "2050-12-31 23"};
    for (const char* birth : births) {
        for (bool female : {false, true}) {
            for (int chart = 0; chart <= 3; ++chart) {
                for (int stars = 0; stars <= 3; ++stars) {
                    const std::string text = RenderZiWeiChart(FinishedChart(ZiWeiBirth(birth, female, chart, stars)));
                    const auto lines = GbkLines(text);
                    ASSERT_EQ(lines.size(), 33u) << birth;
                    for (size_t i = 0; i < lines.size(); ++i)
                        ASSERT_EQ(lines[i].size(), 90u) << birth << " chart " << chart << " stars " << stars
                                                        << " line " << i + 1 << ": " << FromGbk(lines[i]);
                }
            }
        }
    }
}

TEST(ZiWeiRendering, FullChartOfMay20th1990) {
    const auto lines = Render("1990-05-20 12:30");
    EXPECT_EQ(FromGbk(lines[0]), "┌──────────┬──────────┬──────────┬──────────┐");
    EXPECT_EQ(FromGbk(lines[32]), "└──────────┴──────────┴──────────┴──────────┘");
    // 亥, bottom right: the rings' 小耗 twice, 命◆身, the stage 临官, stem 丁; then 5-14 and the branch.
    EXPECT_EQ(Column(lines[30], 3), "小小 　命◆身 　临丁");
    EXPECT_EQ(Column(lines[31], 3), "耗耗 　5-14   　官亥");
    EXPECT_EQ(Centre(lines[10]), "      四柱  庚午 辛巳 乙酉 壬午           ");
    EXPECT_EQ(Centre(lines[12]), "　　　阳历　1990-05-20 12:30              ");
    EXPECT_EQ(Centre(lines[14]), "　　　阴历　庚午年四月廿六日  　　　　　　");
    EXPECT_EQ(Centre(lines[16]), "　　　阳男　土五局(屋上土)　　　　　　　　");
    EXPECT_EQ(Centre(lines[18]), "      命主  巨门星  身主  火  星          ");
    EXPECT_EQ(Centre(lines[20]), "　　　正空在午　傍空在未　　　　　　　　　");
    EXPECT_EQ(Centre(lines[22]), "             紫微斗数排盘参考             ");
    // Lines 6 and 30 are full-width blanks; the fifth star line of the bottom row is ASCII blanks.
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(Column(lines[5], column), "　　　　　　　　　　");
        EXPECT_EQ(Column(lines[29], column), "　　　　　　　　　　");
        EXPECT_EQ(Column(lines[28], column), std::string(20, ' '));
    }
}

TEST(ZiWeiRendering, StarsAreWrittenTopDownInColumns) {
    const ZiWeiChart c = FinishedChart(ZiWeiBirth("1990-05-20 12"));
    const auto lines = GbkLines(RenderZiWeiChart(c));
    // 亥 is the bottom right palace: its star lines are lines 25 … 29, its slot j the bytes 2j, 2j + 1.
    const PalaceCell& hai = c.cell(BranchIndexOf("亥"));
    for (int slot = 0; slot < 10; ++slot) {
        const std::string entry = hai.field(kFirstStarField + slot);
        const std::string gbk = ToGbk(entry) + std::string(10, ' ');
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(ToGbk(Column(lines[24 + k], 3)).substr(2 * slot, 2), gbk.substr(2 * k, 2)) << entry << " " << k;
    }
    // 紫微 in 亥 is 旺 there: a three-character entry, the fourth line of its column blank.
    EXPECT_EQ(hai.field(kFirstStarField), "紫微旺");
    EXPECT_EQ(ToGbk(Column(lines[24], 3)).substr(0, 2), ToGbk("紫"));
    EXPECT_EQ(ToGbk(Column(lines[26], 3)).substr(0, 2), ToGbk("旺"));
    EXPECT_EQ(ToGbk(Column(lines[27], 3)).substr(0, 2), "  ");
}

TEST(ZiWeiRendering, LowerDetailsLeaveTheirPartsOfTheNameLinesBlank) {
    // Below the full chart the rings are gone: the first four bytes of every name line are blank. With star
    // detail 0 the stage's two bytes before the stem and the branch are blank too.
    const auto grid = [](int chart, int stars) { return Render("1990-05-20 12", false, chart, stars); };
    for (int chart = 0; chart <= 2; ++chart) {
        const auto lines = grid(chart, 0);
        for (int line : kNameLines) {
            const std::string gbk = lines[line - 1];
            for (int column : {0, 3}) {
                const std::string piece = ToGbk(Column(gbk, column));
                EXPECT_EQ(piece.substr(0, 4), "    ") << line;
                EXPECT_EQ(piece.substr(16, 2), "  ") << line;
            }
        }
    }
    const auto full = grid(3, 1);
    EXPECT_NE(ToGbk(Column(full[30], 3)).substr(0, 4), "    ");
    EXPECT_NE(ToGbk(Column(full[30], 3)).substr(16, 2), "  ");
}

TEST(ZiWeiRendering, LeapMonthTakesTheTwoTrailingSpaces) {
    const auto leap = Render("2020-05-23 0", true);
    EXPECT_EQ(Centre(leap[14]), "　　　阴历　庚子年闰四月初一日　　　　　　");
    EXPECT_EQ(Centre(leap[16]), "　　　阳女　金四局(白蜡金)　　　　　　　　");
    const auto plain = Render("2016-01-01 23");
    EXPECT_EQ(Centre(plain[14]), "　　　阴历　乙未年冬月廿二日  　　　　　　");
    EXPECT_EQ(Centre(plain[16]), "　　　阴男　火六局(霹雳火)　　　　　　　　");
    // The pillar year is still 癸亥 on 1984-02-04 at noon: 立春 comes later that day.
    EXPECT_EQ(Centre(Render("1984-02-04 12")[10]).substr(0, 20), "      四柱  癸亥");
}

TEST(ZiWeiRendering, ACrowdedPalaceShowsItsFirstTenStars) {
    // The first chart of 2001 with an eleventh star in a palace: the eleventh changes nothing in the text.
    for (int day = 1; day <= 365; ++day) {
        ZiWeiInput input = ZiWeiBirth("2001-01-01 0", false, 3, 0);
        input.birth = DateOfDayNumber(DayNumber(2001, 1, day));
        for (int hour = 0; hour < 24; hour += 2) {
            input.birth.hour = hour;
            ZiWeiChart c = FinishedChart(input);
            for (PalaceCell& cell : c.cells) {
                if (cell.stars.size() < 11) continue;
                const std::string shown = RenderZiWeiChart(c);
                ASSERT_NE(cell.field(13), "  ");
                cell.field(14) = "  ";
                EXPECT_EQ(RenderZiWeiChart(c), shown);
                cell.field(13) = "  ";
                EXPECT_NE(RenderZiWeiChart(c), shown);
                return;
            }
        }
    }
    FAIL() << "no chart of 2001 has a palace with eleven stars";
}
