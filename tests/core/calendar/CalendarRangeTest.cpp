#include "core/calendar/CalendarRange.h"
#include "core/calendar/ChineseCalendar.h"
#include "core/calendar/SolarTermTable.h"

#include <gtest/gtest.h>

using namespace seldora;

TEST(CalendarRange, TheLunarRangeIsExactlyWhatTheConversionAnswers) {
    const DateRange range = LunarRange();
    const std::int64_t first = DayNumber(range.first.year, range.first.month, range.first.day);
    const std::int64_t last = DayNumber(range.last.year, range.last.month, range.last.day);
    EXPECT_TRUE(SolarToLunar(DateOfDayNumber(first)));
    EXPECT_FALSE(SolarToLunar(DateOfDayNumber(first - 1)));
    EXPECT_TRUE(SolarToLunar(DateOfDayNumber(last)));
    EXPECT_FALSE(SolarToLunar(DateOfDayNumber(last + 1)));
    EXPECT_EQ(LunarMomentProblem(DateTime{range.first.year, range.first.month, range.first.day, 0, 0, 0}), "");
    EXPECT_EQ(LunarMomentProblem(DateTime{range.last.year, range.last.month, range.last.day, 23, 59, 59}), "");
}

TEST(CalendarRange, ImpossibleMomentsAreNamed) {
    struct Case {
        DateTime when;
        const char* start; // the message begins so
    };
    const Case cases[] = {
        {{2023, 2, 29, 12, 0, 0}, "日期不存在：2023-02-29"},
        {{2023, 13, 1, 12, 0, 0}, "日期不存在：2023-13-01"},
        {{2000, 1, 0, 12, 0, 0}, "日期不存在：2000-01-00"},
        {{2000, 1, 1, 99, 99, 0}, "时间应在 00:00:00 到 23:59:59 之间"},
        {{2000, 1, 1, 24, 0, 0}, "时间应在 00:00:00 到 23:59:59 之间"},
        {{2000, 1, 1, 12, 0, 60}, "时间应在 00:00:00 到 23:59:59 之间"},
        {{1800, 1, 1, 0, 0, 0}, "日期超出农历换算的范围"},
        {{2400, 1, 1, 0, 0, 0}, "日期超出农历换算的范围"},
    };
    for (const Case& c : cases) {
        const std::string problem = LunarMomentProblem(c.when);
        EXPECT_EQ(problem.rfind(c.start, 0), 0u) << problem;
    }
    EXPECT_EQ(LunarMomentProblem(DateTime{2024, 2, 29, 0, 0, 0}), "");
}

TEST(CalendarRange, SolarTermYearsFollowTheTable) {
    EXPECT_EQ(SolarTermYearProblem(kSolarTermFirstYear), "");
    EXPECT_EQ(SolarTermYearProblem(kSolarTermLastYear), "");
    EXPECT_NE(SolarTermYearProblem(kSolarTermFirstYear - 1), "");
    EXPECT_NE(SolarTermYearProblem(kSolarTermLastYear + 1), "");
}
