#pragma once
// The days a month calendar shows: six weeks from Sunday, each day with its Gregorian date and its
// lunar name, for a Gregorian month or for a lunar month.
#include "core/calendar/ChineseCalendar.h"

#include <string>
#include <vector>

namespace seldora {

struct MonthCell {
    DateTime date;           // the Gregorian date
    std::optional<LunarDate> lunar;
    std::string lunarLabel;  // the solar term of the day, else the month name on a month's first day, else the day name
    bool labelMarked = false; // the label is a solar term or a month, not a plain day
    bool inMonth = false;    // belongs to the month shown (the others fill the first and last weeks)
};

inline constexpr int kMonthCellCount = 42;

// The 42 days around a Gregorian month, starting on the Sunday on or before its first day.
std::vector<MonthCell> GregorianMonthCells(int year, int month);

// The 42 days around a lunar month; empty when the lunar year has no such month.
std::vector<MonthCell> LunarMonthCells(int lunarYear, int lunarMonth, bool leap);

// 正月, 闰四月, 腊月 …
std::string LunarMonthCaption(int month, bool leap);

} // namespace seldora
