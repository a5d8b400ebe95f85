#pragma once
// Five-element strength of a birth chart: how strong the day master is, and which elements favour or
// harm it. Sums are kept in single precision, each step rounded the way the report has always shown it.
#include "core/calendar/ChineseCalendar.h"

#include <array>
#include <string>

namespace seldora {

struct ElementProfile {
    std::string dayMaster;      // 日主: the element of the day stem
    std::string sameSide;       // 同类, e.g. "土火"
    std::string sameTotal;      // number text
    std::string oppositeSide;   // 异类, e.g. "木水金"
    std::string oppositeTotal;  // number text
    std::string difference;     // same − opposite, number text
    std::string verdict;        // "八字过弱" … "八字过强"
    std::string favourable;     // 喜用神: one to three element characters
    std::string sameDetail;     // e.g. "土 3，火 3， 共计 6 分"
    std::string oppositeDetail; // e.g. "木 1.2，水 1.2， 金 0， 共计 2.4 分"
    std::string unfavourable;   // 忌神: one element character

    std::array<float, 5> strengths{}; // 金 木 水 火 土
    float sameValue = 0, oppositeValue = 0, differenceValue = 0;

    // The eleven texts in the order above.
    std::array<std::string, 11> texts() const;
};

// The profile of a birth moment, read to the second since the year and month turn at a term's instant.
// Outside the calendar's range every text is empty but the totals and the difference, which read "0".
ElementProfile ComputeElementProfile(const DateTime& birth);
// The same with the day and the hour read from another clock (true solar time at the birthplace).
ElementProfile ComputeElementProfile(const DateTime& standard, const DateTime& local);

// The five strengths of a chart's pillars, weighted by its month branch; all 0 when a pillar is empty.
std::array<float, 5> ElementStrengths(const PillarTexts& pillars);

// Sides, verdict, favourable and unfavourable elements from a day master (0..4 in 金 木 水 火 土) and the
// five strengths.
ElementProfile ProfileFromStrengths(int dayMaster, const std::array<float, 5>& strengths);

// The verdict for a difference of the two sides.
const char* VerdictOf(float difference);

// A single-precision value as "%.6g" writes it: 1.2, 3, -3.94, 0.
std::string NumberText(float value);

} // namespace seldora
