// A year's page of the fun tools, computed when the year box changes: the wedding days and the festivals.
#include "core/divination/AlmanacDays.h"
#include "core/divination/Festivals.h"

#include <benchmark/benchmark.h>

namespace {

void AuspiciousDaysOfAYear(benchmark::State& state) {
    int year = 1902;
    for (auto _ : state) {
        benchmark::DoNotOptimize(seldora::AuspiciousDaysText(year));
        year = year == 2100 ? 1902 : year + 1;
    }
}
BENCHMARK(AuspiciousDaysOfAYear);

void FestivalsOfAYear(benchmark::State& state) {
    int year = 1902;
    for (auto _ : state) {
        benchmark::DoNotOptimize(seldora::FestivalsText(year));
        year = year == 2100 ? 1902 : year + 1;
    }
}
BENCHMARK(FestivalsOfAYear);

} // namespace
