#include "core/calendar/ElementChart.h"

#include "core/app/BabyProfile.h"

#include <algorithm>

namespace seldora {

ElementChart ElementChartOf(const ElementProfile& profile) {
    ElementChart chart;
    if (profile.dayMaster.empty()) {
        chart.message = kNoBirthMomentMessage;
        return chart;
    }
    chart.valid = true;
    const float longest = *std::max_element(profile.strengths.begin(), profile.strengths.end());
    for (size_t i = 0; i < chart.bars.size(); ++i) {
        ElementBar& bar = chart.bars[i];
        bar.element = kElements[i];
        bar.value = profile.strengths[i];
        bar.valueText = NumberText(bar.value);
        bar.share = longest > 0 ? std::clamp(static_cast<double>(bar.value / longest), 0.0, 1.0) : 0.0;
        bar.sameSide = profile.sameSide.find(bar.element) != std::string::npos;
        bar.favourable = profile.favourable.find(bar.element) != std::string::npos;
    }
    chart.dayMaster = "日主：" + profile.dayMaster;
    chart.sameTotal = "同类 " + profile.sameSide + "：" + profile.sameTotal;
    chart.oppositeTotal = "异类 " + profile.oppositeSide + "：" + profile.oppositeTotal;
    chart.verdict = profile.verdict;
    chart.favourable = "喜用神：" + profile.favourable;
    return chart;
}

} // namespace seldora
