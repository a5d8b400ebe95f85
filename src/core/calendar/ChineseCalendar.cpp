#include "core/calendar/ChineseCalendar.h"

#include "core/calendar/LunarYearTable.h"
#include "core/calendar/SolarTermTable.h"

#include <algorithm>

namespace seldora {

namespace {

// 1901-02-19, lunar new year of 1901, is day 49 after 1901-01-01.
constexpr std::int64_t kFirstLunarDay = 49;
// The last Gregorian year with both lunar dates and solar terms; lunar year 2100 runs on into 2101, but
// the pillars need that year's terms.
constexpr int kLastYear = kSolarTermLastYear;
static_assert(kLunarLastYear == kLastYear);

// Day offsets (from 1901-02-19) at which each lunar year 1901..2100 begins, plus the end of the last one.
struct LunarYearStarts {
    std::array<std::int32_t, kLunarLastYear - kLunarFirstYear + 2> offsets{};
    LunarYearStarts() {
        for (int y = kLunarFirstYear; y <= kLunarLastYear; ++y)
            offsets[y - kLunarFirstYear + 1] = offsets[y - kLunarFirstYear] + LunarYearDays(y);
    }
};

const LunarYearStarts& YearStarts() {
    static const LunarYearStarts starts;
    return starts;
}

// Stem of the month with branch b (1 = 子 … 12 = 亥) for the year stems 甲己, 乙庚, 丙辛, 丁壬, 戊癸. The 寅
// month starts each row; 子 and 丑 carry the stems of 寅 and 卯.
constexpr int kMonthStems[5][12] = {
    {3, 4, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2},  // 丙 丁 丙 丁 戊 己 庚 辛 壬 癸 甲 乙
    {5, 6, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4},  // 戊 己 戊 己 庚 辛 壬 癸 甲 乙 丙 丁
    {7, 8, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6},  // 庚 辛 庚 辛 壬 癸 甲 乙 丙 丁 戊 己
    {9, 10, 9, 10, 1, 2, 3, 4, 5, 6, 7, 8}, // 壬 癸 壬 癸 甲 乙 丙 丁 戊 己 庚 辛
    {1, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},  // 甲 乙 甲 乙 丙 丁 戊 己 庚 辛 壬 癸
};

// Stem of the hour with branch b for the day stems 甲己, 乙庚, 丙辛, 丁壬, 戊癸: the 子 hour opens the row.
constexpr int kHourStems[5][12] = {
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2},
    {3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4},
    {5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6},
    {7, 8, 9, 10, 1, 2, 3, 4, 5, 6, 7, 8},
    {9, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
};

// The solar term in force at a moment of its year, in calendar numbering (1 小寒 … 24 冬至): the latest
// term whose day is before the date, or the term of the date itself once its second has come. 0 before
// the year's 小寒, which means the previous 冬至.
int GoverningTerm(const DateTime& v) {
    const SolarTermRecord* records = SolarTermRecordOf(v.year, 1);
    if (!records) return 0;
    const int date = v.month * 32 + v.day;
    const int time = v.hour * 3600 + v.minute * 60 + v.second;
    int term = 0;
    for (int t = 0; t < 24; ++t) {
        const SolarTermRecord& r = records[t];
        const int termDate = r.month * 32 + r.day;
        if (termDate > date) break;
        if (termDate < date) {
            term = t + 1;
            continue;
        }
        const int termTime = r.hour * 3600 + r.minute * 60 + r.second;
        return termTime > time ? t : t + 1;
    }
    return term;
}

// SolarTermMoment's spring-first numbering → the table's calendar order (0 when out of range).
int TableTerm(int term) { return term >= 1 && term <= 22 ? term + 2 : term == 23 || term == 24 ? term - 22 : 0; }

bool InLunarRange(const DateTime& v) { return v.year <= kLastYear && DayNumber(v.year, v.month, v.day) >= kFirstLunarDay; }

} // namespace

std::optional<LunarDate> SolarToLunar(const DateTime& when) {
    const DateTime v = Normalized(when);
    if (!InLunarRange(v)) return std::nullopt;
    std::int64_t n = DayNumber(v.year, v.month, v.day) - kFirstLunarDay;
    const auto& offsets = YearStarts().offsets;
    const auto next = std::upper_bound(offsets.begin(), offsets.end(), static_cast<std::int32_t>(n));
    const int index = static_cast<int>(next - offsets.begin()) - 1;
    LunarDate result;
    result.year = kLunarFirstYear + index;
    n -= offsets[index];
    const int leapMonth = LeapMonthOf(result.year);
    for (int m = 1; m <= 12; ++m) {
        const int days = LunarMonthDays(result.year, m, false);
        if (n < days) {
            result.month = m;
            result.day = static_cast<int>(n) + 1;
            return result;
        }
        n -= days;
        if (m == leapMonth) {
            const int leapDays = LunarMonthDays(result.year, m, true);
            if (n < leapDays) {
                result.month = m;
                result.day = static_cast<int>(n) + 1;
                result.leap = true;
                return result;
            }
            n -= leapDays;
        }
    }
    return std::nullopt; // unreachable: the year's length bounds n
}

std::optional<Pillars> GanzhiNumbers(const DateTime& when) { return GanzhiNumbers(when, when); }

std::optional<Pillars> GanzhiNumbers(const DateTime& standard, const DateTime& local) {
    const DateTime v = Normalized(standard);
    const DateTime l = Normalized(local);
    if (v.year < 1901) return std::nullopt;
    if (!InLunarRange(v) || !InLunarRange(l)) return Pillars{};
    Pillars p;

    // 1901 is 辛丑, number 38; the year turns at 立春 (table term 3).
    p.year = static_cast<CycleNumber>((v.year - 1901) % 60 + 38);
    if (p.year > 60) p.year -= 60;
    const int term = GoverningTerm(v);
    if (term <= 2) p.year = p.year == 1 ? 60 : p.year - 1;

    // 小寒/大寒 → 丑, 立春/雨水 → 寅, … 大雪/冬至 → 子.
    int monthBranch = ((term == 0 ? 24 : term) - 1) / 2 + 2;
    if (monthBranch > 12) monthBranch -= 12;
    p.month = CycleOf(kMonthStems[(StemOf(p.year) - 1) % 5][monthBranch - 1], monthBranch);

    // 1901-01-01 is 己卯, number 16; from 23:00 the day is the next one.
    const std::int64_t days = DayNumber(l.year, l.month, l.day);
    p.day = static_cast<CycleNumber>(days % 60 + 16);
    if (p.day > 60) p.day -= 60;
    if (l.hour >= 23) p.day = p.day == 60 ? 1 : p.day + 1;

    const int hourBranch = (l.hour >= 23 || l.hour == 0) ? 1 : (l.hour - 1) / 2 + 2;
    p.hour = CycleOf(kHourStems[(StemOf(p.day) - 1) % 5][hourBranch - 1], hourBranch);
    return p;
}

std::optional<PillarTexts> GanzhiTexts(const DateTime& when) { return GanzhiTexts(when, when); }

std::optional<PillarTexts> GanzhiTexts(const DateTime& standard, const DateTime& local) {
    const auto numbers = GanzhiNumbers(standard, local);
    if (!numbers) return std::nullopt;
    return PillarTexts{GanzhiText(numbers->year), GanzhiText(numbers->month), GanzhiText(numbers->day),
                       GanzhiText(numbers->hour)};
}

DateTime SolarTermMoment(int year, int term) {
    const SolarTermRecord* r = SolarTermRecordOf(year, TableTerm(term));
    if (!r) return DateTime{100, 1, 1, 0, 0, 0};
    return DateTime{year, r->month, r->day, r->hour, r->minute, r->second};
}

const char* SolarTermName(int term) {
    return SolarTermNameOf(TableTerm(term));
}

} // namespace seldora
