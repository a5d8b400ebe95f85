#include "core/divination/AlmanacDays.h"

#include "core/calendar/ChineseCalendar.h"
#include "core/divination/AlmanacYears.h"

#include <gtest/gtest.h>

#include <set>

using namespace seldora;

TEST(AlmanacDays, OfficersAndSpiritsFollowTheBranches) {
    EXPECT_EQ(DayOfficer(3, 3), 0);            // 寅 day of the 寅 month: 建
    EXPECT_STREQ(DayOfficerName(DayOfficer(9, 1)), "成"); // 申 day of the 子 month
    EXPECT_STREQ(DaySpiritName(DaySpirit(1, 3)), "青龙");  // 子 day of the 寅 month
    EXPECT_STREQ(DaySpiritName(DaySpirit(9, 1)), "青龙");  // 申 day of the 子 month
    EXPECT_STREQ(DaySpiritName(DaySpirit(7, 6)), "青龙");  // 午 day of the 巳 month
    EXPECT_STREQ(DaySpiritName(DaySpirit(11, 6)), "金匮"); // 戌 day of the 巳 month
    int yellow = 0;
    for (int s = 0; s < 12; ++s) yellow += IsYellowRoad(s);
    EXPECT_EQ(yellow, 6);
    EXPECT_TRUE(IsYellowRoad(0));
    EXPECT_FALSE(IsYellowRoad(2));
}

TEST(AlmanacDays, The2016PageOpensWithTheThirdOfJanuary) {
    const auto lines = AuspiciousDayLines(2016);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].second, "2016年01月03日 青龙(黄道)成日");
    EXPECT_EQ(lines[1].second.rfind("\u3000\u3000【宜】：嫁娶 ", 0), 0u);
    bool february = false;
    for (size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].second.rfind("\u3000\u3000", 0), 0u) << i;
        february = february || lines[i].second == "\u3000\u30002016年2月结婚吉日一览表";
        EXPECT_EQ(lines[i].second.find("2016年1月结婚吉日一览表"), std::string::npos);
    }
    EXPECT_TRUE(february);
    const std::string text = AuspiciousDaysText(2016);
    EXPECT_EQ(text.rfind("2016年01月03日 青龙(黄道)成日\r\n\u3000\u3000【宜】：", 0), 0u);
}

TEST(AlmanacDays, EveryYearWeddingDaysAreYellowDaysSuitingWeddingsAndNoMonthIsEmpty) {
    const YearRange years = AlmanacYears();
    ASSERT_LE(years.first, 1902);
    ASSERT_GE(years.last, 2048);
    for (int year = years.first; year <= years.last; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const auto days = WeddingDays(year, month);
            EXPECT_FALSE(days.empty()) << year << "-" << month;
            for (const AlmanacDay& d : days) {
                EXPECT_TRUE(IsYellowRoad(d.spirit));
                EXPECT_TRUE(OfficerSuits(d.officer, kWeddingActivity));
            }
        }
    }
}

TEST(AlmanacDays, OfficerRepeatsExactlyOnTheDayOfAMonthTerm) {
    for (int year : {2000, 2016, 2033}) {
        std::set<std::pair<int, int>> termDays;
        for (int term = 1; term <= 23; term += 2) {
            const DateTime at = SolarTermMoment(year, term);
            termDays.insert({at.month, at.day});
        }
        auto previous = AlmanacDayOf(year, 1, 1);
        ASSERT_TRUE(previous);
        for (std::int64_t n = DayNumber(year, 1, 2); n <= DayNumber(year, 12, 31); ++n) {
            const DateTime date = DateOfDayNumber(n);
            const auto day = AlmanacDayOf(date.year, date.month, date.day);
            ASSERT_TRUE(day);
            const bool repeats = day->officer == previous->officer;
            EXPECT_EQ(repeats, termDays.count({date.month, date.day}) == 1) << ToText(date);
            if (!repeats) {
                EXPECT_EQ(day->officer, (previous->officer + 1) % 12) << ToText(date);
            }
            previous = day;
        }
    }
}

TEST(AlmanacDays, OutsideTheCalendarThereIsNoAlmanac) {
    EXPECT_FALSE(AlmanacDayOf(1900, 6, 1));
    EXPECT_FALSE(AlmanacDayOf(AlmanacYears().last + 1, 6, 1));
    EXPECT_TRUE(WeddingDays(2016, 13).empty());
}
