// One Zi Wei chart per click: computed, annotated, placed and rendered as the 33-line grid.
#include "core/ziwei/ZiWeiRendering.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::vector<seldora::ZiWeiInput> Inputs() {
    std::vector<seldora::ZiWeiInput> inputs;
    // Spread over 1901-02-19 … 2048: every 13th day at a changing hour, both genders.
    for (std::int64_t d = 49; inputs.size() < 4096; d += 13) {
        seldora::ZiWeiInput input;
        input.birth = seldora::DateOfDayNumber(d);
        input.birth.hour = static_cast<int>(d % 24);
        input.isFemale = d % 2 == 0;
        inputs.push_back(input);
    }
    return inputs;
}

void BuildChart(benchmark::State& state) {
    const auto inputs = Inputs();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(seldora::BuildZiWeiChart(inputs[i++ & 4095]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BuildChart)->Repetitions(5)->ReportAggregatesOnly(true);

void BuildAndRenderChart(benchmark::State& state) {
    const auto inputs = Inputs();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(seldora::RenderZiWeiChart(*seldora::BuildZiWeiChart(inputs[i++ & 4095])));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BuildAndRenderChart)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
