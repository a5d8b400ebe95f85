#pragma once
// The moments of the 24 solar terms, 1880–2100, in China Standard Time to the second. Within a year the
// terms are numbered in calendar order: 1 小寒, 2 大寒, 3 立春, … 24 冬至.
#include <cstdint>

namespace seldora {

struct SolarTermRecord {
    std::uint8_t month, day, hour, minute, second;
};

inline constexpr int kSolarTermFirstYear = 1880;
inline constexpr int kSolarTermLastYear = 2100;

// The record of a year and calendar-order term number, or nullptr outside the table.
const SolarTermRecord* SolarTermRecordOf(int year, int term);

// The table term falling on a date, or 0 when none does or the year is outside the table.
int TermOfDay(int year, int month, int day);

// "小寒" … "冬至" for calendar-order numbers 1..24; "" otherwise.
const char* SolarTermNameOf(int term);

} // namespace seldora
