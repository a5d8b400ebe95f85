#include "core/calendar/SolarTermTable.h"

#include <array>

namespace seldora {

namespace {

constexpr int kYears = kSolarTermLastYear - kSolarTermFirstYear + 1;

// Five bytes per term, 24 terms per year, written by tools/solarterms (braces elided per record).
constexpr SolarTermRecord kTable[] = {
#include "core/calendar/SolarTermData.inc"
};
static_assert(sizeof(SolarTermRecord) == 5);
static_assert(sizeof kTable == kYears * 24 * 5, "the solar-term table must hold 24 five-byte records a year");

constexpr std::array<const char*, 24> kNames = {"小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨",
                                                "立夏", "小满", "芒种", "夏至", "小暑", "大暑", "立秋", "处暑",
                                                "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};

} // namespace

const SolarTermRecord* SolarTermRecordOf(int year, int term) {
    if (year < kSolarTermFirstYear || year > kSolarTermLastYear || term < 1 || term > 24) return nullptr;
    return &kTable[24 * (year - kSolarTermFirstYear) + (term - 1)];
}

int TermOfDay(int year, int month, int day) {
    const SolarTermRecord* records = SolarTermRecordOf(year, 1);
    if (!records) return 0;
    for (int t = 0; t < 24; ++t) {
        if (records[t].month > month) return 0;
        if (records[t].month == month && records[t].day == day) return t + 1;
    }
    return 0;
}

const char* SolarTermNameOf(int term) { return term >= 1 && term <= 24 ? kNames[term - 1] : ""; }

} // namespace seldora
