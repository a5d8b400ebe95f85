#include "core/calendar/LunarToSolar.h"

#include <gtest/gtest.h>

using namespace seldora;

TEST(LunarToSolar, KnownNewYearsAndLeapMonths) {
    EXPECT_EQ(LunarToSolar({1901, 1, 1, false}), (DateTime{1901, 2, 19}));
    EXPECT_EQ(LunarToSolar({2024, 1, 1, false}), (DateTime{2024, 2, 10}));
    EXPECT_EQ(LunarToSolar({2023, 2, 1, true}), (DateTime{2023, 3, 22}));
    EXPECT_FALSE(LunarToSolar({2023, 3, 1, true}).has_value());   // no such leap month
    EXPECT_FALSE(LunarToSolar({2016, 1, 31, false}).has_value()); // no day 31
    EXPECT_FALSE(LunarToSolar({1900, 12, 1, false}).has_value());
    EXPECT_FALSE(LunarToSolar({2100, 12, 20, false}).has_value()); // falls in 2101, past the range
}

TEST(LunarToSolar, InvertsSolarToLunarOnEveryDay) {
    for (std::int64_t day = DayNumber(1901, 2, 19); day <= DayNumber(2100, 12, 31); ++day) {
        const DateTime date = DateOfDayNumber(day);
        const auto lunar = SolarToLunar(date);
        ASSERT_TRUE(lunar.has_value());
        ASSERT_EQ(LunarToSolar(*lunar), date) << ToText(date);
    }
}
