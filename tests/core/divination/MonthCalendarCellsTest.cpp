#include "core/divination/MonthCalendarCells.h"

#include "core/divination/DateTimeText.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace seldora;

TEST(MonthCalendarCells, GregorianMonthFromTheSundayBefore) {
    // February 2016 begins on a Monday: the grid opens with Sunday 31 January.
    const auto cells = GregorianMonthCells(2016, 2);
    ASSERT_EQ(cells.size(), 42u);
    EXPECT_EQ(cells[0].date, (DateTime{2016, 1, 31}));
    EXPECT_FALSE(cells[0].inMonth);
    EXPECT_EQ(cells[1].date, (DateTime{2016, 2, 1}));
    EXPECT_TRUE(cells[29].inMonth); // 29 February
    EXPECT_FALSE(cells[30].inMonth);
    // Labels: the solar term of the day first, then the month on its first day, then the day.
    EXPECT_EQ(cells[4].lunarLabel, "立春");  // 2016-02-04
    EXPECT_EQ(cells[8].lunarLabel, "正月");  // 2016-02-08, lunar new year
    EXPECT_EQ(cells[22].lunarLabel, "十五"); // 2016-02-22
}

TEST(MonthCalendarCells, LunarMonthIncludingALeapOne) {
    const auto leap = LunarMonthCells(2023, 2, true); // 2023-03-22 … 2023-04-19
    ASSERT_EQ(leap.size(), 42u);
    int inMonth = 0;
    for (const auto& c : leap) inMonth += c.inMonth;
    EXPECT_EQ(inMonth, 29);
    const auto first = std::find_if(leap.begin(), leap.end(), [](const MonthCell& c) { return c.inMonth; });
    EXPECT_EQ(first->date, (DateTime{2023, 3, 22}));
    EXPECT_EQ(first->lunarLabel, "闰二月");
    EXPECT_TRUE(LunarMonthCells(2023, 3, true).empty()); // 2023 has no leap third month
}

TEST(MonthCalendarCells, EveryMonthOfTheTableHasItsDaysOnce) {
    // Invariant over the whole range: each in-month day appears once, in order, on consecutive days.
    for (int year = 1901; year <= 2100; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const auto cells = GregorianMonthCells(year, month);
            const auto dayOf = [](const MonthCell& c) { return DayNumber(c.date.year, c.date.month, c.date.day); };
            int day = 0;
            for (size_t i = 0; i < cells.size(); ++i) {
                if (i > 0) {
                    ASSERT_EQ(dayOf(cells[i]), dayOf(cells[i - 1]) + 1);
                }
                if (cells[i].inMonth) {
                    ASSERT_EQ(cells[i].date.day, ++day);
                }
            }
            ASSERT_EQ(day, DayNumber(year, month + 1, 1) - DayNumber(year, month, 1)) << year << "-" << month;
            ASSERT_EQ(WeekdayOf(cells[0].date), 0);
        }
    }
}
