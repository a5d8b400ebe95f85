#pragma once
// Gregorian date-time → Chinese lunisolar date and the four pillars, and the moments of the solar terms.
// Pure functions over constant tables; out-of-range input gives an empty result, never an error.
#include "core/calendar/DateTime.h"
#include "core/calendar/Ganzhi.h"

#include <array>
#include <optional>
#include <string>

namespace seldora {

// A lunar date: year (the Gregorian year in which that lunar year began), month 1..12, day 1..30, and
// whether the month is the intercalary repeat of `month`.
struct LunarDate {
    int year = 0, month = 0, day = 0;
    bool leap = false;

    friend bool operator==(const LunarDate&, const LunarDate&) = default;
};

// The four pillars year, month, day, hour; all 0 when the date is outside the calendar's range.
struct Pillars {
    CycleNumber year = 0, month = 0, day = 0, hour = 0;

    friend bool operator==(const Pillars&, const Pillars&) = default;
};

using PillarTexts = std::array<std::string, 4>; // year, month, day, hour; "" where the number is 0

// The lunar date of the date-time's day; nullopt before 1901-02-19 or after 2100.
std::optional<LunarDate> SolarToLunar(const DateTime& when);

// The pillars at a moment: the year turns at 立春 to the second, the month at each 节 term, the day and
// its 子 hour at 23:00. nullopt before 1901; four zeros before 1901-02-19 or after 2100.
std::optional<Pillars> GanzhiNumbers(const DateTime& when);

// The pillars of a birth read in two clocks: the year and the month from Beijing standard time (a term is
// an instant), the day, its 子 hour at 23:00 and the hour from `local`, the true solar time at the
// birthplace. Four zeros when either clock is outside the range.
std::optional<Pillars> GanzhiNumbers(const DateTime& standard, const DateTime& local);

// GanzhiNumbers as texts.
std::optional<PillarTexts> GanzhiTexts(const DateTime& when);
std::optional<PillarTexts> GanzhiTexts(const DateTime& standard, const DateTime& local);

// The moment of a solar term of a Gregorian year, numbered from spring: 1 立春 … 22 冬至, 23 小寒, 24 大寒
// (the January terms of the same year). 0100-01-01 00:00:00 outside 1880..2100 or 1..24.
DateTime SolarTermMoment(int year, int term);

// "立春" … "大寒" in SolarTermMoment's numbering; "" otherwise.
const char* SolarTermName(int term);

} // namespace seldora
