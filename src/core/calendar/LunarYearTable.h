#pragma once
// Month lengths and leap months of the lunar years 1901–2100: 1901–2049 as the calendar publishes them,
// 2050–2100 computed from the new moons and principal terms (tools/solarterms).
namespace seldora {

inline constexpr int kLunarFirstYear = 1901;
inline constexpr int kLunarLastYear = 2100;
// The first year taken from the computed table.
inline constexpr int kLunarFirstComputedYear = 2050;

// The leap month of a lunar year (0 = none); 0 outside the table.
int LeapMonthOf(int lunarYear);

// Days in a month of a lunar year (29 or 30); leap = the intercalary month repeating `month`.
// 0 outside the table or for a leap month the year does not have.
int LunarMonthDays(int lunarYear, int month, bool leap);

// Days in a lunar year, the leap month included; 0 outside the table.
int LunarYearDays(int lunarYear);

} // namespace seldora
