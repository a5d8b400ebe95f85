// A classic run of 5000 attempts with scoring and storing, a combination run of 900 names with poem sources
// stored beside them, the storing of name records alone, and the search of every high-score name of a
// three-character name, and the classical sources of the best of those names.
#include "BenchDatabase.h"
#include "core/db/NameDatabase.h"
#include "core/generation/BestNames.h"
#include "core/generation/CharacterPairs.h"
#include "core/generation/ClassicalSources.h"
#include "core/generation/GenerationRun.h"
#include "core/generation/PairingRun.h"
#include "core/numerology/NumerologyTables.h"
#include "core/text/Utf8.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace seldora;

namespace {

void ClassicRun(benchmark::State& state) {
    BenchDatabase bench;
    NumerologyTables tables(bench.db());
    const CandidateJudge judge = CandidateJudgeFor(tables);
    Random random(1);
    const GenerationSettings settings = LiBoyThreeCharacters();
    for (auto _ : state) {
        state.PauseTiming();
        bench.db().execute("DELETE FROM 生成名字");
        GeneratedNameSet generated;
        state.ResumeTiming();
        GenerationRun run(settings, GenerationMode::Classic, generated, random, judge, &bench.db());
        int rows = 0;
        while (!run.finished()) run.attemptBatch(250, GenerationMode::Classic, [&](const AttemptOutcome&) { ++rows; });
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(ClassicRun)->Unit(benchmark::kMillisecond);

// Thirty characters chosen from poems: 900 names, each scored, stored once and given its two sources.
void PoetryRunOf900Names(benchmark::State& state) {
    BenchDatabase bench;
    NumerologyTables tables(bench.db());
    const CandidateJudge judge = CandidateJudgeFor(tables);
    const std::string characters = "天地玄黄宇宙洪荒日月盈昃辰宿列张寒来暑往秋收冬藏闰余成岁律吕";
    ChosenOrigins origins;
    for (const std::string& c : Utf8Characters(characters)) origins.remember({c, "千字文", "周兴嗣", "天地玄黄"});
    for (auto _ : state) {
        state.PauseTiming();
        bench.db().execute("DELETE FROM 生成名字");
        state.ResumeTiming();
        PairingRun run("李", PairedGivenNames(characters), GenerationMode::Poetry, judge, &bench.db());
        run.setOrigins(origins);
        size_t rows = 0;
        while (!run.finished()) rows += run.runBatch().size();
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(state.iterations() * 900);
}
BENCHMARK(PoetryRunOf900Names)->Unit(benchmark::kMillisecond);

void StoreNameRecords(benchmark::State& state) {
    BenchDatabase bench;
    const int perBatch = 1000;
    int64_t serial = 0;
    for (auto _ : state) {
        std::lock_guard guard(bench.db().lock());
        SqliteTransaction transaction(bench.db().connection());
        for (int i = 0; i < perBatch; ++i) {
            NameRecord r{"李" + std::to_string(serial++), "李", "经典", "lǐ x y ", "火-水-木", "7-8-9", "7-8-9",
                         "8,15,17,9,24", 80};
            benchmark::DoNotOptimize(bench.db().storeNameRecord(r));
        }
        transaction.commit();
    }
    state.SetItemsProcessed(state.iterations() * perBatch);
}
BENCHMARK(StoreNameRecords)->Unit(benchmark::kMillisecond);

// Every pair of the boys' pool after 李: 540 × 540 = 291,600 names scored, the high-score ones kept in order.
void BestNamesOfThreeCharacters(benchmark::State& state) {
    BenchDatabase bench;
    NumerologyTables tables(bench.db());
    const GenerationSettings settings = LiBoyThreeCharacters();
    uint64_t names = 0;
    for (auto _ : state) {
        BestNameSearch search(settings, tables, HighScoreMinimum("三字", false));
        search.run();
        benchmark::DoNotOptimize(search.results());
        names = search.total();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * names));
}
BENCHMARK(BestNamesOfThreeCharacters)->Unit(benchmark::kMillisecond);

// The rows of the found names (pinyin, elements, strokes, grids), as the list and the store need them.
void BestNameRecordsOfThreeCharacters(benchmark::State& state) {
    BenchDatabase bench;
    NumerologyTables tables(bench.db());
    const CandidateJudge judge = CandidateJudgeFor(tables);
    const GenerationSettings settings = LiBoyThreeCharacters();
    BestNameSearch search(settings, tables, HighScoreMinimum("三字", false));
    search.run();
    const std::vector<BestName> found = search.results();
    for (auto _ : state) benchmark::DoNotOptimize(BestNameRecords(judge, "李", found));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * found.size()));
}
BENCHMARK(BestNameRecordsOfThreeCharacters)->Unit(benchmark::kMillisecond);

// The classical sources of the 10,000 best-scored three-character names of 李 (boy), as a list's tooltips
// and the score report ask for them one name at a time; "per_name" is the figure to watch.
void ClassicalSourcesOfBestNames(benchmark::State& state) {
    BenchDatabase bench;
    NumerologyTables tables(bench.db());
    const GenerationSettings settings = LiBoyThreeCharacters();
    BestNameSearch search(settings, tables, HighScoreMinimum("三字", false));
    search.run();
    std::vector<BestName> names = search.results();
    if (names.size() > 10000) names.resize(10000);
    for (auto _ : state)
        for (const BestName& n : names) benchmark::DoNotOptimize(ClassicalSourcesOf(bench.db(), n.fullName, "李"));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * names.size()));
    // Seconds a name ("1.2m" is 1.2 ms).
    state.counters["per_name"] = benchmark::Counter(static_cast<double>(state.iterations() * names.size()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(ClassicalSourcesOfBestNames)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
