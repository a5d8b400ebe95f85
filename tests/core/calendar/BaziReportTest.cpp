#include "core/calendar/BaziReport.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace seldora;

namespace {

BabyProfile Birth(const char* year, const char* month, const char* day, const char* hour, bool rule23 = false) {
    BabyProfile p;
    p.year = year;
    p.month = month;
    p.day = day;
    p.hour = hour;
    p.minute = "37";
    p.rule23 = rule23;
    return p;
}

std::vector<std::string> Lines(const std::vector<TextRun>& runs) {
    std::vector<std::string> lines;
    std::istringstream in(PlainText(runs));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

} // namespace

struct ReportCase {
    BabyProfile profile;
    const char* solarLine;
    const char* lunarLine;
    const char* pillarLine;
    const char* elementLine;
    const char* countLine;
    const char* missingLine;
};

void PrintTo(const ReportCase& c, std::ostream* out) { *out << c.solarLine; }

class Reports : public testing::TestWithParam<ReportCase> {};

TEST_P(Reports, ShowTheChartLines) {
    const ReportCase& c = GetParam();
    const auto lines = Lines(BuildBaziReport(c.profile));
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], ""); // every paragraph starts with a line break, the first one too
    EXPECT_EQ(lines[1], c.solarLine);
    EXPECT_EQ(lines[2], c.lunarLine);
    EXPECT_EQ(lines[3], c.pillarLine);
    EXPECT_EQ(lines[4], c.elementLine);
    EXPECT_EQ(lines[6], c.countLine);
    EXPECT_EQ(lines[7], c.missingLine);
}

INSTANTIATE_TEST_SUITE_P(
    BaziReport, Reports,
    testing::Values(
        ReportCase{Birth("2014", "01", "01", "01"), "公历日期:2014年01月01日 01时37分（北京时间）", "农历日期:癸巳年12月1日 丑时",
                   "八字四柱:癸巳 甲子 壬申 辛丑", "八字五行:水,火,木,水,水,金,金,土,", "五行情况:【金】2【木】1【水】3【火】1【土】1",
                   "       五行什么也不缺"},
        ReportCase{Birth("2000", "01", "01", "12"), "公历日期:2000年01月01日 12时37分（北京时间）", "农历日期:己卯年11月25日 午时",
                   "八字四柱:己卯 丙子 戊午 戊午", "八字五行:土,木,火,水,土,火,土,火,", "五行情况:【金】0【木】1【水】1【火】3【土】3",
                   "       五行缺： 金"},
        // With the 23-hour switch the lunar date is the next day's, the first of the leap second month …
        ReportCase{Birth("2023", "03", "21", "23", true), "公历日期:2023年03月21日 23时37分（北京时间）", "农历日期:癸卯年闰2月1日 子时",
                   "八字四柱:癸卯 乙卯 己卯 甲子", "八字五行:水,木,木,木,土,木,木,水,", "五行情况:【金】0【木】5【水】2【火】0【土】1",
                   "       五行缺： 金 火"},
        // … without it the day's own; the pillars are the same either way.
        ReportCase{Birth("2023", "03", "21", "23"), "公历日期:2023年03月21日 23时37分（北京时间）", "农历日期:癸卯年2月30日 子时",
                   "八字四柱:癸卯 乙卯 己卯 甲子", "八字五行:水,木,木,木,土,木,木,水,", "五行情况:【金】0【木】5【水】2【火】0【土】1",
                   "       五行缺： 金 火"},
        // Only the exact hour text "23" moves the lunar date.
        ReportCase{Birth("2023", "03", "21", " 23", true), "公历日期:2023年03月21日  23时37分（北京时间）", "农历日期:癸卯年2月30日 子时",
                   "八字四柱:癸卯 乙卯 己卯 甲子", "八字五行:水,木,木,木,土,木,木,水,", "五行情况:【金】0【木】5【水】2【火】0【土】1",
                   "       五行缺： 金 火"},
        // Outside the calendar: empty pillars, no elements, lunar 0/0.
        ReportCase{Birth("1899", "05", "01", "08"), "公历日期:1899年05月01日 08时37分（北京时间）", "农历日期:年0月0日 时",
                   "八字四柱:   ", "八字五行:", "五行情况:【金】0【木】0【水】0【火】0【土】0",
                   "       五行缺： 金 木 水 火 土"},
        // The first day of a leap fourth month.
        ReportCase{Birth("2020", "05", "23", "12"), "公历日期:2020年05月23日 12时37分（北京时间）", "农历日期:庚子年闰4月1日 午时",
                   "八字四柱:庚子 辛巳 丙寅 甲午", "八字五行:金,水,金,火,火,木,木,火,", "五行情况:【金】2【木】2【水】1【火】3【土】0",
                   "       五行缺： 土"}));

TEST(BaziReport, AnalysisLinesCarryTheElementProfile) {
    const auto lines = Lines(BuildBaziReport(Birth("2000", "01", "01", "12")));
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[5], "纳音:城墙土(通常指的命)  涧下水 天上火 天上火");
    EXPECT_EQ(lines[8], "喜用神分析:");
    EXPECT_EQ(lines[9],
              "    日主天干为:土  同类为：土火；异类为：木水金 〖同类得分〗：土 3，火 3， 共计 6 分；〖异类得分〗：木 1.2，"
              "水 1.2， 金 0， 共计 2.4 分；〖差〗：3.6分；〖综合旺衰得分〗：3.6分，八字过强。「火」是「忌神」   "
              "〖八字喜用神〗：金，八字喜「金」 「金」就是此命的「喜神」。取名字建议选择五行含有「金」的名字。");
    EXPECT_EQ(lines[10], ""); // the note's own CR LF leaves an empty line before it
    EXPECT_EQ(lines[11], "注:取名软件，属相按立春划分。两个生肖的划分，既不是以公历的1月1日为界限，也不是以农历的正月初一为界限，"
                         "而是是从立春开始算的");
}

// Which pieces start a paragraph, and their sizes and colours.
TEST(BaziReport, PiecesHaveTheirSizesColoursAndBreaks) {
    const auto runs = BuildBaziReport(Birth("2014", "01", "01", "01"));
    const Rgb blue{0, 0, 255}, red{255, 0, 0}, orange{255, 128, 0};
    struct Piece {
        bool newLine;
        int size;
        Rgb colour;
    };
    const Piece expected[] = {
        {true, 12, blue},  {true, 12, blue},  {true, 11, blue},  {true, 12, blue},  {false, 12, blue},
        {true, 11, blue},  {true, 12, blue},  {false, 12, blue}, {false, 12, blue}, {false, 12, blue},
        {false, 12, blue}, {false, 12, blue}, {true, 14, red},   {true, 12, blue},  {true, 12, blue},
        {false, 13, orange}, {false, 13, blue}, {false, 13, blue}, {false, 14, red}, {false, 14, red},
        {true, 12, red},
    };
    ASSERT_EQ(runs.size(), std::size(expected));
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].newLine, expected[i].newLine) << i;
        EXPECT_EQ(runs[i].pointSize, expected[i].size) << i;
        EXPECT_EQ(runs[i].colour, expected[i].colour) << i;
        EXPECT_EQ(runs[i].font, "宋体") << i;
        EXPECT_FALSE(runs[i].bold) << i;
    }
    EXPECT_EQ(runs[7].text, "【金】2");
    EXPECT_EQ(runs[15].text, "水");
}
