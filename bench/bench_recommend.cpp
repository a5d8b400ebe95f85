// 为我推荐 for a boy's three-character name after 李: every pair of the boys' pool (540 × 540 = 291,600)
// scored, the high-score ones that pass the guard ranked by their recommendation, the best 100 judged with
// their reasons; and the parts of the verse index the ranking reads.
#include "BenchDatabase.h"
#include "core/generation/RecommendedNames.h"
#include "core/generation/VerseNeighbours.h"
#include "core/numerology/NumerologyTables.h"

#include <benchmark/benchmark.h>

using namespace seldora;

namespace {

void RecommendThreeCharacterNames(benchmark::State& state) {
    BenchDatabase bench;
    NumerologyTables tables(bench.db());
    const GenerationSettings settings = LiBoyThreeCharacters();
    size_t ranked = 0;
    for (auto _ : state) {
        const RecommendedNames names = RecommendNames(bench.db(), tables, settings, "金水", 100);
        benchmark::DoNotOptimize(names.best.data());
        ranked = names.ranked;
    }
    state.counters["ranked"] = static_cast<double>(ranked);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 540 * 540);
}
BENCHMARK(RecommendThreeCharacterNames)->Unit(benchmark::kMillisecond);

// The side-by-side pairs of the boys' pool in the poems, read from the verse index.
void VerseNeighboursOfThePool(benchmark::State& state) {
    BenchDatabase bench;
    const std::vector<std::string> characters = GivenNameCharacters(LiBoyThreeCharacters());
    for (auto _ : state) benchmark::DoNotOptimize(VerseNeighbours(bench.db(), characters));
}
BENCHMARK(VerseNeighboursOfThePool)->Unit(benchmark::kMillisecond);

} // namespace
