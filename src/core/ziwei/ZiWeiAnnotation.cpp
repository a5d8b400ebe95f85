#include "core/ziwei/ZiWeiAnnotation.h"

namespace seldora {

void AnnotateZiWeiChart(ZiWeiChart& chart, StarDetail detail) {
    // A yin year stem swaps the stored pair.
    const auto [first, second] = JieKongPair(chart.yearStem);
    const bool yang = chart.yearStem % 2 == 1;
    chart.zhengKong = yang ? first : second;
    chart.pangKong = yang ? second : first;

    if (detail >= 1) {
        // The stages always run forward, whatever the year stem and gender.
        const int start = StageStart(chart.bureauNumber);
        for (int k = 0; k < 12; ++k) chart.cell(WrapBranch(start + k)).field(15) = StageName(k);
    }
    const int lastBright = detail == 3 ? 26 : detail == 2 ? 14 : 0;
    for (int s = 1; s <= lastBright; ++s) chart.star(s).brightness = BrightnessOf(s, chart.star(s).palace);
}

} // namespace seldora
