#pragma once
// Words for a parent reading the drawn chart: what the palace under the mouse stands for, whether it is
// 命宫 or 身宫, its ten-year period, the transformations, brightness levels and stage it shows; and a short
// guide to reading the whole chart.
#include "core/ziwei/ZiWeiChart.h"

#include <string>

namespace seldora {

// The hover text of the palace of `branch` (1 = 子 … 12 = 亥), one remark a line ("\n").
std::string ZiWeiPalaceHint(const ZiWeiChart& chart, int branch);

// The hover text of the chart's centre.
const char* ZiWeiCentreHint();

// The guide the page opens from its "看盘说明" button.
const char* ZiWeiGuideText();

} // namespace seldora
