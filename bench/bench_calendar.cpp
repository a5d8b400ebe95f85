// Lunar date and four pillars of birth moments spread over the calendar's whole range.
#include "core/calendar/ChineseCalendar.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

std::vector<seldora::DateTime> Moments() {
    std::mt19937 random(20240210);
    std::uniform_int_distribution<int> day(0, static_cast<int>(seldora::DayNumber(2100, 12, 31)) - 50), hour(0, 23),
        minute(0, 59);
    std::vector<seldora::DateTime> moments;
    for (int i = 0; i < 4096; ++i) {
        seldora::DateTime d = seldora::DateOfDayNumber(50 + day(random));
        d.hour = hour(random);
        d.minute = minute(random);
        moments.push_back(d);
    }
    return moments;
}

void SolarToLunarAndPillars(benchmark::State& state) {
    const auto moments = Moments();
    std::size_t i = 0;
    for (auto _ : state) {
        const seldora::DateTime& when = moments[i++ & 4095];
        benchmark::DoNotOptimize(seldora::SolarToLunar(when));
        benchmark::DoNotOptimize(seldora::GanzhiNumbers(when));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SolarToLunarAndPillars)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
