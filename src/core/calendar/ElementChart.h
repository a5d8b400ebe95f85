#pragma once
// What the element chart beside the bazi report draws: the five strengths as bars, which side of the day
// master each element stands on, the two sides' totals and the favourable element.
#include "core/calendar/ElementProfile.h"

#include <array>
#include <string>

namespace seldora {

struct ElementBar {
    std::string element;   // 金 木 水 火 土
    float value = 0;       // the strength
    std::string valueText; // as the report writes numbers
    double share = 0;      // of the longest bar, 0 to 1
    bool sameSide = false; // the day master's side (同类)
    bool favourable = false;
};

struct ElementChart {
    bool valid = false;
    std::string message; // why there is nothing to draw
    std::array<ElementBar, 5> bars;
    std::string dayMaster;     // "日主：土"
    std::string sameTotal;     // "同类 土火：6"
    std::string oppositeTotal; // "异类 木水金：2.4"
    std::string verdict;       // "八字偏强"
    std::string favourable;    // "喜用神：金"
};

inline constexpr const char* kNoBirthMomentMessage =
    "没有有效的出生时间（须在1901年2月19日至2100年12月31日之间），无法画出五行强弱。";

// The chart of a profile; a profile without a day master (no valid birth moment) gives the message.
ElementChart ElementChartOf(const ElementProfile& profile);

} // namespace seldora
