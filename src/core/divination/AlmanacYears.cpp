#include "core/divination/AlmanacYears.h"

#include "core/calendar/ChineseCalendar.h"

namespace seldora {

namespace {

bool WholeYearCovered(int year) {
    return SolarToLunar(DateTime{year, 1, 1}).has_value() && SolarToLunar(DateTime{year, 12, 31}).has_value();
}

YearRange FindRange() {
    // Probes the calendar rather than repeating its limits, so a longer calendar widens the pages too.
    YearRange range;
    for (int year = 1800; year <= 2300; ++year) {
        if (!WholeYearCovered(year)) continue;
        if (range.first == 0) range.first = year;
        range.last = year;
    }
    return range;
}

} // namespace

YearRange AlmanacYears() {
    static const YearRange range = FindRange();
    return range;
}

} // namespace seldora
