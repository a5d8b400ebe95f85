#pragma once
// Charts of the tests from a short birth text.
#include "core/ziwei/ZiWeiChart.h"

#include <cstdio>
#include <stdexcept>

namespace seldora::test {

// "1990-05-20 12" or "1990-05-20 12:30".
inline ZiWeiInput ZiWeiBirth(const char* text, bool female = false, int chartDetail = 3, int starDetail = 3) {
    ZiWeiInput input;
    std::sscanf(text, "%d-%d-%d %d:%d", &input.birth.year, &input.birth.month, &input.birth.day, &input.birth.hour,
                &input.birth.minute);
    input.isFemale = female;
    input.chartDetail = chartDetail;
    input.starDetail = starDetail;
    return input;
}

// The finished chart (computed, annotated, stars placed); throws for a birth the chart refuses.
inline ZiWeiChart FinishedChart(const ZiWeiInput& input) {
    auto chart = BuildZiWeiChart(input);
    if (!chart) throw std::invalid_argument("no chart for this birth");
    return *chart;
}

} // namespace seldora::test
