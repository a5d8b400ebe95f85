#pragma once
// The chart as a box-drawing text grid: 33 lines of 90 GBK bytes, each ended by CR LF; the twelve palaces
// around the border, the birth data in a two-by-two centre block.
#include "core/ziwei/ZiWeiChart.h"

#include <string>

namespace seldora {

inline constexpr int kZiWeiLineCount = 33;
inline constexpr int kZiWeiLineBytes = 90;

// The text of a chart whose stars have been placed (UTF-8; its GBK form has the widths above).
std::string RenderZiWeiChart(const ZiWeiChart& chart);

// The pieces of the centre block, shared with the drawn chart.
// "四柱  " and the four pillars, each followed by a space: 26 bytes.
std::string ZiWeiPillarsText(const ZiWeiChart& chart);
// The entered moment, "1990-05-20 12:30".
std::string ZiWeiSolarText(const ZiWeiChart& chart);
// "庚午年四月廿六日  " or, in a leap month, "庚子年闰四月初一日": 18 bytes.
std::string ZiWeiLunarText(const ZiWeiChart& chart);
// "阳男", "阴男", "阳女" or "阴女".
std::string ZiWeiGenderLabel(const ZiWeiChart& chart);

} // namespace seldora
