#include "LunarMonthRule.h"

#include <algorithm>
#include <stdexcept>

namespace seldora::solarterms {

namespace {

constexpr int kWinterSolstice = 24;

// Index of the month whose days hold `day`, or −1.
int MonthHolding(const std::vector<LunarMonth>& months, long long day) {
    const auto after = std::upper_bound(months.begin(), months.end(), day,
                                        [](long long d, const LunarMonth& m) { return d < m.startDay; });
    if (after == months.begin()) return -1;
    const int index = static_cast<int>(after - months.begin()) - 1;
    return day < months[index].startDay + months[index].days ? index : -1;
}

} // namespace

std::vector<LunarMonth> NumberLunarMonths(const std::vector<TermMoment>& newMoons,
                                          const std::vector<PrincipalTerm>& terms) {
    std::vector<LunarMonth> months;
    for (size_t i = 0; i + 1 < newMoons.size(); ++i) {
        LunarMonth m;
        m.newMoon = newMoons[i];
        m.startDay = DayCount(newMoons[i]);
        m.days = static_cast<int>(DayCount(newMoons[i + 1]) - m.startDay);
        months.push_back(m);
    }
    std::vector<int> solsticeMonths;
    for (const PrincipalTerm& t : terms) {
        const int index = MonthHolding(months, DayCount(t.moment));
        if (index < 0) throw std::runtime_error("a principal term lies outside the new moons");
        months[index].principalTerms.push_back(t);
        if (t.number == kWinterSolstice) solsticeMonths.push_back(index);
    }
    if (solsticeMonths.size() < 2) throw std::runtime_error("need two winter solstices");

    for (size_t k = 0; k + 1 < solsticeMonths.size(); ++k) {
        const int from = solsticeMonths[k], to = solsticeMonths[k + 1];
        int leapIndex = -1;
        if (to - from == 13) {
            for (int i = from + 1; i < to && leapIndex < 0; ++i)
                if (months[i].principalTerms.empty()) leapIndex = i;
            if (leapIndex < 0)
                throw std::runtime_error("thirteen months without a month lacking a principal term");
        } else if (to - from != 12) {
            throw std::runtime_error("a year between solstice months that is neither 12 nor 13 months");
        }
        months[from].number = 11;
        for (int i = from + 1; i < to; ++i) {
            months[i].leap = i == leapIndex;
            months[i].number = months[i].leap ? months[i - 1].number : months[i - 1].number % 12 + 1;
        }
    }
    months.erase(months.begin() + solsticeMonths.back() + 1, months.end());
    months.erase(months.begin(), months.begin() + solsticeMonths.front());
    months.back().number = 11;

    // A lunar year is named after the Gregorian year of its month 1; the months before the first month 1
    // belong to the year before.
    const auto firstNewYear = std::find_if(months.begin(), months.end(),
                                           [](const LunarMonth& m) { return m.number == 1 && !m.leap; });
    if (firstNewYear == months.end()) throw std::runtime_error("no month 1 in the span");
    int year = firstNewYear->newMoon.year - 1;
    for (LunarMonth& m : months) {
        if (m.number == 1 && !m.leap) year = m.newMoon.year;
        m.year = year;
    }
    return months;
}

} // namespace seldora::solarterms
