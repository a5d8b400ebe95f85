#include "core/divination/LunarClockTexts.h"

#include <gtest/gtest.h>

using namespace seldora;

TEST(LunarNames, DaysMonthsAndYears) {
    const struct {
        int day;
        const char* name;
    } days[] = {{1, "初一"}, {9, "初九"}, {10, "初十"}, {11, "十一"}, {15, "十五"}, {19, "十九"},
                {20, "二十"}, {21, "廿一"}, {29, "廿九"}, {30, "三十"}, {0, ""}, {31, ""}};
    for (const auto& d : days) EXPECT_EQ(LunarDayName(d.day), d.name) << d.day;
    EXPECT_EQ(LunarMonthName(1) + "月", "正月");
    EXPECT_EQ(LunarMonthName(10) + "月", "十月");
    EXPECT_EQ(LunarMonthName(11) + "月", "十一月");
    EXPECT_EQ(LunarMonthName(12) + "月", "腊月");
    EXPECT_EQ(ChineseYearDigits(2016), "二零一六");
    EXPECT_EQ(ChineseYearDigits(1900), "一九零零");
}

TEST(CalendarCard, ShowsTheLunarDateWeekdayAndPillars) {
    // 2016-02-08 is the lunar new year of 2016, a Monday.
    const CalendarCardTexts monday = CalendarCardOf({2016, 2, 8, 10, 0, 0});
    EXPECT_EQ(monday.yearMonth, "2016年2月");
    EXPECT_EQ(monday.day, "8");
    EXPECT_EQ(monday.weekday, "星期一");
    EXPECT_FALSE(monday.weekend);
    EXPECT_EQ(monday.lunar, "农历:二零一六年正月初一");
    EXPECT_EQ(monday.pillars, "四柱:丙申 庚寅 庚申 辛巳");

    // A Saturday in a leap month, which the card marks.
    const CalendarCardTexts saturday = CalendarCardOf({2023, 3, 25, 12, 0, 0});
    EXPECT_EQ(saturday.weekday, "星期六");
    EXPECT_TRUE(saturday.weekend);
    EXPECT_EQ(saturday.lunar, "农历:二零二三年闰二月初四");
    EXPECT_TRUE(CalendarCardOf({2016, 2, 7}).weekend);

    // Beyond the lunar table the card says so instead of showing empty pillars.
    const CalendarCardTexts late = CalendarCardOf({2101, 6, 1, 8, 0, 0});
    EXPECT_EQ(late.lunar, "农历:超出农历表的范围");
    EXPECT_EQ(late.pillars, "四柱:超出历表的范围");
}

TEST(CalendarCard, DayNamesFromTheCalendar) {
    // Lunar 2016-1-10, 1-15, 1-20 and 1-21.
    EXPECT_EQ(CardLunarText({2016, 2, 17}), "农历:二零一六年正月初十");
    EXPECT_EQ(CardLunarText({2016, 2, 22}), "农历:二零一六年正月十五");
    EXPECT_EQ(CardLunarText({2016, 2, 27}), "农历:二零一六年正月二十");
    EXPECT_EQ(CardLunarText({2016, 2, 28}), "农历:二零一六年正月廿一");
    EXPECT_EQ(CardLunarText({2017, 1, 27}), "农历:二零一六年腊月三十");
    EXPECT_EQ(LunarDateLine({2016, 1, 21, false}), "农历日期:2016年1月21日");
    EXPECT_EQ(LunarDateLine({2020, 4, 1, true}), "农历日期:2020年闰4月1日");
    EXPECT_EQ(CardLunarText({2020, 5, 23}), "农历:二零二零年闰四月初一");
    EXPECT_EQ(CardLunarText({2020, 6, 20}), "农历:二零二零年闰四月廿九");
    EXPECT_EQ(CardLunarText({2020, 6, 21}), "农历:二零二零年五月初一");
}

TEST(WorldClocks, FixedOffsetsFromBeijing) {
    const auto lines = WorldClockLines({2016, 2, 4, 7, 30, 0});
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "中国北京标准时间:2016年2月4日7时30分 星期四");
    EXPECT_EQ(lines[1], "英国伦敦标准时间:2016年2月3日23时30分 星期三");
    EXPECT_EQ(lines[2], "西雅图标准时间:2016年2月3日15时30分 星期三");
    EXPECT_EQ(lines[3], "美国纽约标准时间:2016年2月3日18时30分 星期三");
    EXPECT_EQ(ClockTimeText({2016, 2, 4, 7, 5, 9}), "07:05:09");
}

TEST(SolarTermList, TwentyFourTermsFromSpring) {
    const auto lines = SolarTermLines(2000);
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines.front(), "立春:2000年2月4日20时40分23秒");
    EXPECT_EQ(lines[21], "冬至:2000年12月21日21时37分25秒");
    EXPECT_EQ(lines[22], "小寒:2000年1月6日9时0分41秒");
    EXPECT_EQ(lines.back(), "大寒:2000年1月21日2时23分2秒");
}

TEST(PillarConverter, JoinsThePillarsBySpaces) {
    EXPECT_EQ(PillarsLine({2000, 1, 1, 12, 0, 0}), "己卯 丙子 戊午 戊午");
    EXPECT_EQ(PillarsLine({1900, 1, 1, 12, 0, 0}), "");
}
