#include "core/calendar/LunarYearTable.h"

#include <cstdint>

namespace seldora {

namespace {

// For each year a month-length word and the leap month: the published years as written, then the computed
// ones from their generated file. Months in order (1 … L, leap L, L+1 … 12) take the word's bits from
// bit 15 down; a set bit is a 30-day month, a clear bit a 29-day one.
struct LunarYear {
    std::uint16_t months;
    std::uint8_t leap;
};

constexpr LunarYear kYears[] = {
    /* 1901 */ {0x4AE0, 0}, {0xA570, 0}, {0x5268, 5}, {0xD260, 0}, {0xD950, 0}, {0x6AA8, 4}, {0x56A0, 0}, {0x9AD0, 0}, {0x4AE8, 2},
    /* 1910 */ {0x4AE0, 0}, {0xA4D8, 6}, {0xA4D0, 0}, {0xD250, 0}, {0xD548, 5}, {0xB540, 0}, {0xD6A0, 0}, {0x96D0, 2}, {0x95B0, 0}, {0x49B8, 7},
    /* 1920 */ {0x4970, 0}, {0xA4B0, 0}, {0xB258, 5}, {0x6A50, 0}, {0x6D40, 0}, {0xADA8, 4}, {0x2B60, 0}, {0x9570, 0}, {0x4978, 2}, {0x4970, 0},
    /* 1930 */ {0x64B0, 6}, {0xD4A0, 0}, {0xEA50, 0}, {0x6D48, 5}, {0x5AD0, 0}, {0x2B60, 0}, {0x9370, 3}, {0x92E0, 0}, {0xC968, 7}, {0xC950, 0},
    /* 1940 */ {0xD4A0, 0}, {0xDA50, 6}, {0xB550, 0}, {0x56A0, 0}, {0xAAD8, 4}, {0x25D0, 0}, {0x92D0, 0}, {0xC958, 2}, {0xA950, 0}, {0xB4A8, 7},
    /* 1950 */ {0x6CA0, 0}, {0xB550, 0}, {0x55A8, 5}, {0x4DA0, 0}, {0xA5B0, 0}, {0x52B8, 3}, {0x52B0, 0}, {0xA950, 8}, {0xE950, 0}, {0x6AA0, 0},
    /* 1960 */ {0xAD50, 6}, {0xAB50, 0}, {0x4B60, 0}, {0xA570, 4}, {0xA570, 0}, {0x5260, 0}, {0xE930, 3}, {0xD950, 0}, {0x5AA8, 7}, {0x56A0, 0},
    /* 1970 */ {0x96D0, 0}, {0x4AE8, 5}, {0x4AD0, 0}, {0xA4D0, 0}, {0xD268, 4}, {0xD250, 0}, {0xD528, 8}, {0xB540, 0}, {0xB6A0, 0}, {0x96D0, 6},
    /* 1980 */ {0x95B0, 0}, {0x49B0, 0}, {0xA4B8, 4}, {0xA4B0, 0}, {0xB258, 10}, {0x6A50, 0}, {0x6D40, 0}, {0xADA0, 6}, {0xAB60, 0}, {0x9570, 0},
    /* 1990 */ {0x4978, 5}, {0x4970, 0}, {0x64B0, 0}, {0x6A50, 3}, {0xEA50, 0}, {0x6B28, 8}, {0x5AC0, 0}, {0xAB60, 0}, {0x9368, 5}, {0x92E0, 0},
    /* 2000 */ {0xC960, 0}, {0xD4A8, 4}, {0xD4A0, 0}, {0xDA50, 0}, {0x5AA8, 2}, {0x56A0, 0}, {0xAAD8, 7}, {0x25D0, 0}, {0x92D0, 0}, {0xC958, 5},
    /* 2010 */ {0xA950, 0}, {0xB4A0, 0}, {0xB550, 4}, {0xAD50, 0}, {0x55A8, 9}, {0x4BA0, 0}, {0xA5B0, 0}, {0x52B8, 6}, {0x52B0, 0}, {0xA930, 0},
    /* 2020 */ {0x74A8, 4}, {0x6AA0, 0}, {0xAD50, 0}, {0x4DA8, 2}, {0x4B60, 0}, {0xA570, 6}, {0xA4E0, 0}, {0xD260, 0}, {0xE930, 5}, {0xD530, 0},
    /* 2030 */ {0x5AA0, 0}, {0x6B50, 3}, {0x96D0, 0}, {0x4AE8, 11}, {0x4AD0, 0}, {0xA4D0, 0}, {0xD258, 6}, {0xD250, 0}, {0xD520, 0}, {0xDAA0, 5},
    /* 2040 */ {0xB5A0, 0}, {0x56D0, 0}, {0x4AD8, 2}, {0x49B0, 0}, {0xA4B8, 7}, {0xA4B0, 0}, {0xAA50, 0}, {0xB528, 5}, {0x6D20, 0}, {0xADA0, 0},
#include "core/calendar/LunarYearData.inc"
};
static_assert(sizeof kYears / sizeof kYears[0] == kLunarLastYear - kLunarFirstYear + 1);

} // namespace

int LeapMonthOf(int lunarYear) {
    if (lunarYear < kLunarFirstYear || lunarYear > kLunarLastYear) return 0;
    return kYears[lunarYear - kLunarFirstYear].leap;
}

int LunarMonthDays(int lunarYear, int month, bool leap) {
    if (lunarYear < kLunarFirstYear || lunarYear > kLunarLastYear || month < 1 || month > 12) return 0;
    const LunarYear& y = kYears[lunarYear - kLunarFirstYear];
    if (leap && y.leap != month) return 0;
    // Months after the leap month, and the leap month itself, sit one bit lower.
    const int bit = (y.leap != 0 && (month > y.leap || leap)) ? 15 - month : 16 - month;
    return (y.months >> bit) & 1 ? 30 : 29;
}

int LunarYearDays(int lunarYear) {
    if (lunarYear < kLunarFirstYear || lunarYear > kLunarLastYear) return 0;
    int days = 0;
    for (int m = 1; m <= 12; ++m) days += LunarMonthDays(lunarYear, m, false);
    if (const int leap = LeapMonthOf(lunarYear)) days += LunarMonthDays(lunarYear, leap, true);
    return days;
}

} // namespace seldora
