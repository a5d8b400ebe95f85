#pragma once
// What the star detail adds to a computed chart before its stars are placed: the 截空 pair (always),
// the twelve stages (detail 1 and up) and the brightness of the stars (1–14 from detail 2, 15–26 at 3).
#include "core/ziwei/ZiWeiChart.h"

namespace seldora {

void AnnotateZiWeiChart(ZiWeiChart& chart, StarDetail detail);

} // namespace seldora
