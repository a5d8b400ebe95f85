// The month list that the calendar generator writes beside its tables (tools/solarterms/lunar-months.tsv),
// checked against what the program carries: the list obeys the month rule on the carried solar terms, the
// computed lunar years are the list's, and the published years 1901–2049 agree with it month for month
// except where the list names the new moon that decides otherwise.
#include "core/app/Files.h"
#include "core/calendar/ChineseCalendar.h"
#include "core/calendar/LunarYearTable.h"
#include "core/calendar/SolarTermTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>
#include <stdexcept>

using namespace seldora;

namespace {

struct ListedMonth {
    int year = 0, number = 0;
    bool leap = false;
    std::int64_t start = 0; // DayNumber of the first day
    int days = 0;
    std::string newMoon;                     // "YYYY-MM-DD HH:MM:SS", China Standard Time
    std::vector<std::string> principalTerms; // "雨水 1901-02-19 15:45:01"
};

std::int64_t DayOfText(const std::string& text) {
    int y = 0, m = 0, d = 0;
    std::sscanf(text.c_str(), "%d-%d-%d", &y, &m, &d);
    return DayNumber(y, m, d);
}

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + separator.size())
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

const std::vector<ListedMonth>& Months() {
    static const std::vector<ListedMonth> months = [] {
        std::vector<ListedMonth> list;
        const auto text =
            ReadFileBytes(std::string(SELDORA_SOURCE_DIR) + "/tools/solarterms/lunar-months.tsv");
        if (!text) return list;
        std::istringstream in(*text);
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            const auto f = Split(line, "\t");
            if (f.size() != 7) throw std::runtime_error("bad month line: " + line);
            ListedMonth m{
                std::stoi(f[0]), std::stoi(f[1]), f[2] == "1", DayOfText(f[3]), std::stoi(f[4]), f[5], {}};
            if (f[6] != "-") m.principalTerms = Split(f[6], ", ");
            list.push_back(m);
        }
        return list;
    }();
    return months;
}

std::string MomentText(int year, const SolarTermRecord& r) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, r.month, r.day, r.hour, r.minute,
                  r.second);
    return text;
}

bool HoldsWinterSolstice(const ListedMonth& m) {
    for (const auto& t : m.principalTerms)
        if (t.rfind("冬至 ", 0) == 0) return true;
    return false;
}

// What the program says about the listed month: its first day converts to day 1 of that month, and the
// table gives the month its length.
bool ProgramAgrees(const ListedMonth& m) {
    const auto first = SolarToLunar(DateOfDayNumber(m.start));
    return first && *first == LunarDate{m.year, m.number, 1, m.leap} &&
           LunarMonthDays(m.year, m.number, m.leap) == m.days;
}

} // namespace

TEST(GeneratedLunarMonths, ListCoversLunarYears1901To2100WithoutGaps) {
    const auto& months = Months();
    ASSERT_FALSE(months.empty()) << "tools/solarterms/lunar-months.tsv is missing";
    EXPECT_EQ(months.front().start, DayNumber(1901, 2, 19));
    EXPECT_EQ(months.front().year, kLunarFirstYear);
    EXPECT_EQ(months.back().year, kLunarLastYear);
    EXPECT_EQ(months.back().number, 12);
    for (size_t i = 0; i < months.size(); ++i) {
        const ListedMonth& m = months[i];
        ASSERT_TRUE(m.days == 29 || m.days == 30) << m.newMoon;
        ASSERT_EQ(DayOfText(m.newMoon), m.start)
            << "a month starts on the day of its new moon: " << m.newMoon;
        if (i + 1 < months.size()) {
            ASSERT_EQ(months[i + 1].start, m.start + m.days) << m.newMoon;
        }
    }
}

// Every principal term of the carried table lies in the month that lists it, with the same moment; the
// month holding 冬至 is month 11; a thirteen-month span between two such months takes its first month
// without a principal term as the leap month; otherwise the months count on and the year turns at month 1.
TEST(GeneratedLunarMonths, FollowTheMonthRuleOnTheCarriedSolarTerms) {
    const auto& months = Months();
    ASSERT_FALSE(months.empty());
    size_t checkedTerms = 0;
    for (int y = kLunarFirstYear; y <= kSolarTermLastYear; ++y) {
        for (int t = 2; t <= 24; t += 2) {
            const SolarTermRecord& r = *SolarTermRecordOf(y, t);
            const std::int64_t day = DayNumber(y, r.month, r.day);
            if (day < months.front().start) continue;
            const auto holder = std::find_if(months.begin(), months.end(), [&](const ListedMonth& m) {
                return day >= m.start && day < m.start + m.days;
            });
            ASSERT_NE(holder, months.end()) << y << " " << t;
            const std::string expected = std::string(SolarTermNameOf(t)) + " " + MomentText(y, r);
            const auto& listed = holder->principalTerms;
            EXPECT_NE(std::find(listed.begin(), listed.end(), expected), listed.end()) << expected;
            ++checkedTerms;
        }
    }
    size_t listedTerms = 0;
    for (const auto& m : months)
        for (const auto& t : m.principalTerms)
            listedTerms += DayOfText(Split(t, " ")[1]) < DayNumber(2101, 1, 1);
    EXPECT_EQ(listedTerms, checkedTerms) << "the list names a principal term the table does not have";

    std::vector<size_t> solsticeMonths;
    for (size_t i = 0; i < months.size(); ++i) {
        if (HoldsWinterSolstice(months[i])) {
            EXPECT_EQ(months[i].number, 11) << months[i].newMoon;
            EXPECT_FALSE(months[i].leap) << months[i].newMoon;
            solsticeMonths.push_back(i);
        }
        if (i == 0) continue;
        const ListedMonth& before = months[i - 1];
        const ListedMonth& m = months[i];
        if (m.leap) {
            EXPECT_EQ(m.number, before.number) << m.newMoon;
            EXPECT_TRUE(m.principalTerms.empty()) << m.newMoon;
        } else {
            EXPECT_EQ(m.number, before.number % 12 + 1) << m.newMoon;
        }
        EXPECT_EQ(m.year, before.year + (m.number == 1 && !m.leap ? 1 : 0)) << m.newMoon;
    }
    ASSERT_EQ(solsticeMonths.size(), 200u);
    for (size_t k = 0; k + 1 < solsticeMonths.size(); ++k) {
        const size_t from = solsticeMonths[k], to = solsticeMonths[k + 1];
        ASSERT_TRUE(to - from == 12 || to - from == 13) << months[from].newMoon;
        size_t firstWithout = 0, leaps = 0;
        for (size_t i = from + 1; i < to; ++i) {
            if (!firstWithout && months[i].principalTerms.empty()) firstWithout = i;
            leaps += months[i].leap;
        }
        EXPECT_EQ(leaps, to - from - 12) << months[from].newMoon;
        if (to - from == 13) {
            EXPECT_TRUE(months[firstWithout].leap) << months[firstWithout].newMoon;
        }
    }
}

// The years after the published table are the generator's, and they join the published ones seamlessly.
TEST(GeneratedLunarMonths, ComputedYearsAreTheListedMonths) {
    std::set<int> years;
    for (const ListedMonth& m : Months()) {
        if (m.year < kLunarFirstComputedYear) continue;
        years.insert(m.year);
        EXPECT_TRUE(ProgramAgrees(m))
            << m.year << "-" << m.number << (m.leap ? " leap" : "") << " " << m.newMoon;
        if (m.leap) {
            EXPECT_EQ(LeapMonthOf(m.year), m.number) << m.year;
        }
    }
    EXPECT_EQ(years.size(), static_cast<size_t>(kLunarLastYear - kLunarFirstComputedYear + 1));
    for (int y : years) {
        int listed = 0;
        for (const ListedMonth& m : Months())
            listed += m.year == y;
        EXPECT_EQ(listed, LeapMonthOf(y) ? 13 : 12) << y;
    }
}

// The published years 1901–2049 agree with the rule month for month, except for two months that the
// published table starts one day before the day of the new moon in China Standard Time. Both new moons
// fall a few minutes after midnight: at Beijing's local time, 14 min 20 s behind, which the almanacs of
// that time reckoned in, they fall on the evening before. Each also shortens the month before by a day.
TEST(GeneratedLunarMonths, PublishedYearsDifferOnlyWhereANewMoonJustAfterMidnightDecides) {
    struct Deciding {
        int year, number;
        const char* newMoon;
    };
    const Deciding deciding[] = {{1916, 1, "1916-02-04 00:05:15"}, {1920, 10, "1920-11-11 00:04:48"}};
    std::set<int> differing;
    for (const ListedMonth& m : Months()) {
        if (m.year >= kLunarFirstComputedYear || ProgramAgrees(m)) continue;
        differing.insert(m.year);
        bool decided = false;
        for (const Deciding& d : deciding) {
            if (m.year != d.year || m.number != d.number) continue;
            decided = true;
            EXPECT_EQ(m.newMoon, d.newMoon);
            EXPECT_EQ(SolarToLunar(DateOfDayNumber(m.start - 1)), (LunarDate{m.year, m.number, 1, false}));
        }
        // The month before a deciding one ends a day early in the published table.
        if (!decided)
            for (const Deciding& d : deciding)
                decided |= (m.number % 12 + 1 == d.number) && m.start + m.days == DayOfText(d.newMoon) &&
                           LunarMonthDays(m.year, m.number, false) == m.days - 1;
        EXPECT_TRUE(decided) << m.year << "-" << m.number << " " << m.newMoon;
    }
    EXPECT_EQ(differing, (std::set<int>{1915, 1916, 1920}));
}
