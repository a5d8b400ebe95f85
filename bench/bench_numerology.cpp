// Scoring speed: the generation engine scores every candidate, millions per run in the batch modes.
#include "core/db/NameDatabase.h"
#include "core/numerology/NameScore.h"
#include "core/numerology/NumberElement.h"
#include "core/numerology/NumerologyTables.h"
#include "core/text/Utf8.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace seldora;
namespace fs = std::filesystem;

// A database holding all 125 configurations, in a folder of its own for the life of the program.
class BenchDatabase {
public:
    BenchDatabase() {
        std::string pattern = (fs::temp_directory_path() / "seldora-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        m_dir = pattern;
        {
            SqliteConnection raw;
            raw.open(m_dir / "newdata.dll", true);
            raw.executeScript(NameDatabaseSchema());
            static const char* verdicts[] = {"吉", "平", "凶", "凶", "吉"};
            SqliteTransaction tx(raw);
            for (int h = 0; h < 5; ++h)
                for (int p = 0; p < 5; ++p)
                    for (int e = 0; e < 5; ++e) {
                        std::string title = std::string(ElementOfClass(h)) + std::string(ElementOfClass(p)) +
                                            std::string(ElementOfClass(e));
                        raw.execute("INSERT INTO SC(title, jx) VALUES (?, ?)", {title, verdicts[(h + p + e) % 5]});
                    }
            tx.commit();
        }
        m_db.open(m_dir / "newdata.dll");
    }
    ~BenchDatabase() {
        m_db.close();
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    NameDatabase& db() { return m_db; }

private:
    fs::path m_dir;
    NameDatabase m_db;
};

BenchDatabase& Database() {
    static BenchDatabase db;
    return db;
}

// Three-character names of a single surname, as the classic mode draws them.
std::vector<std::string> Names() {
    const auto given = Utf8Characters("伟芳娜秀英敏静丽强磊军洋勇艳杰娟涛明超秀兰霞平刚桂英华玉萍红娥玲芬燕");
    std::vector<std::string> names;
    for (size_t i = 0; i < given.size(); ++i)
        for (size_t j = 0; j < given.size(); ++j) names.push_back("张" + given[i] + given[j]);
    return names;
}

void BM_NameScore(benchmark::State& state) {
    NumerologyTables tables(Database().db());
    const auto names = Names();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NameScore(tables, names[i], "张"));
        if (++i == names.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NameScore);

// The arithmetic alone, for callers that already hold the stroke counts.
void BM_ScoreOfStrokes(benchmark::State& state) {
    NumerologyTables tables(Database().db());
    int a = 1, b = 1;
    for (auto _ : state) {
        const int strokes[] = {11, a, b};
        const FiveGrids g = FiveGridsOf(strokes, true, 11, 0);
        benchmark::DoNotOptimize(ScoreOfGrids(g, tables.talentsPenalty(g)));
        if (++a == 30) a = 1, b = b % 29 + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScoreOfStrokes);

} // namespace
