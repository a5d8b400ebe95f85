// A year's page of the fun tools, computed when the year box changes: the wedding days and the festivals.
#include "core/divination/AlmanacDays.h"
#include "core/divination/Festivals.h"

#include <benchmark/benchmark.h>

namespace {

void PageOfAYear(benchmark::State& state, std::string (*page)(int)) {
    int year = 1902;
    for (auto _ : state) {
        benchmark::DoNotOptimize(page(year));
        year = year == 2100 ? 1902 : year + 1;
    }
}
BENCHMARK_CAPTURE(PageOfAYear, AuspiciousDays, seldora::AuspiciousDaysText);
BENCHMARK_CAPTURE(PageOfAYear, Festivals, seldora::FestivalsText);

} // namespace
