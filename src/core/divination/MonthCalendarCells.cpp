#include "core/divination/MonthCalendarCells.h"

#include "core/calendar/LunarToSolar.h"
#include "core/calendar/LunarYearTable.h"
#include "core/calendar/SolarTermTable.h"
#include "core/divination/DateTimeText.h"
#include "core/divination/LunarClockTexts.h"

namespace seldora {

namespace {

void Label(MonthCell& cell) {
    const DateTime& date = cell.date;
    cell.labelMarked = true;
    if (const int term = TermOfDay(date.year, date.month, date.day)) {
        cell.lunarLabel = SolarTermNameOf(term);
    } else if (cell.lunar && cell.lunar->day == 1) {
        cell.lunarLabel = LunarMonthCaption(cell.lunar->month, cell.lunar->leap);
    } else {
        cell.labelMarked = false;
        if (cell.lunar) cell.lunarLabel = LunarDayName(cell.lunar->day);
    }
}

// Six weeks from the Sunday on or before `first`; days between first and last (day numbers) are in the month.
std::vector<MonthCell> WeeksAround(std::int64_t first, std::int64_t last) {
    const std::int64_t start = first - WeekdayOf(DateOfDayNumber(first));
    std::vector<MonthCell> cells;
    cells.reserve(kMonthCellCount);
    for (int i = 0; i < kMonthCellCount; ++i) {
        MonthCell cell;
        const std::int64_t day = start + i;
        cell.date = DateOfDayNumber(day);
        cell.lunar = SolarToLunar(cell.date);
        Label(cell);
        cell.inMonth = day >= first && day <= last;
        cells.push_back(std::move(cell));
    }
    return cells;
}

} // namespace

std::string LunarMonthCaption(int month, bool leap) {
    return (leap ? "闰" : "") + LunarMonthName(month) + "月";
}

std::vector<MonthCell> GregorianMonthCells(int year, int month) {
    const std::int64_t first = DayNumber(year, month, 1);
    const std::int64_t last = DayNumber(year, month + 1, 1) - 1;
    return WeeksAround(first, last);
}

std::vector<MonthCell> LunarMonthCells(int lunarYear, int lunarMonth, bool leap) {
    const auto first = LunarToSolar(LunarDate{lunarYear, lunarMonth, 1, leap});
    if (!first) return {};
    const int length = LunarMonthDays(lunarYear, lunarMonth, leap);
    const std::int64_t firstDay = DayNumber(first->year, first->month, first->day);
    return WeeksAround(firstDay, firstDay + length - 1);
}

} // namespace seldora
