// Building an export file of 100,000 listed names in memory, in both formats, and the super filter over
// 100,000 stored names.
#include "core/db/NameDatabase.h"
#include "core/lists/ListExport.h"
#include "core/lists/SuperFilter.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

using namespace seldora;

namespace {

ListContents ManyRows(int count) {
    std::vector<NameRecord> records;
    records.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        records.push_back({"张三丰", "张", "高分", "zhāng sān fēng ", "火-金-水", "7-3-4", "11-3-18",
                           "12,14,21,19,32", 60 + i % 40});
    return ListOfRecords(records, true);
}

void ExportOf100000Names(benchmark::State& state) {
    const ListContents list = ManyRows(100000);
    const auto format = static_cast<ExportFormat>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ExportBytes(list, format));
    state.SetItemsProcessed(state.iterations() * 100000);
    state.SetLabel(format == ExportFormat::Csv ? "csv" : "text");
}
BENCHMARK(ExportOf100000Names)
    ->Arg(static_cast<int>(ExportFormat::Csv))
    ->Arg(static_cast<int>(ExportFormat::Text))
    ->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// 100,000 stored names of one surname in a private database file, scores 50 to 99.
class StoredNames {
public:
    StoredNames() {
        m_path = std::filesystem::temp_directory_path() / ("seldora-bench-filter-" + std::to_string(getpid()) + ".dll");
        {
            SqliteConnection raw;
            raw.open(m_path, true);
            raw.executeScript(NameDatabaseSchema());
        }
        m_db.open(m_path);
        const std::vector<std::pair<std::string, std::string>> chars = {
            {"李", "lǐ"}, {"明", "míng"}, {"文", "wén"}, {"华", "huá"}, {"金", "jīn"}, {"水", "shuǐ"},
            {"林", "lín"}, {"火", "huǒ"}, {"山", "shān"}, {"吕", "lǚ"}};
        const std::vector<std::string> elements = {"木", "水", "水", "水", "金", "水", "木", "火", "土", "火"};
        std::lock_guard guard(m_db.lock());
        SqliteTransaction transaction(m_db.connection());
        for (int i = 0; i < kNames; ++i) {
            const auto& a = chars[static_cast<size_t>(i % 10)];
            const auto& b = chars[static_cast<size_t>(i / 10 % 10)];
            NameRecord r{"张" + a.first + b.first + std::to_string(i), "张", i % 3 ? "经典" : "高分",
                         "zhāng " + a.second + " " + b.second + " ",
                         "火-" + elements[static_cast<size_t>(i % 10)] + "-" + elements[static_cast<size_t>(i / 10 % 10)],
                         "7-" + std::to_string(4 + i % 9) + "-" + std::to_string(3 + i % 11),
                         "11-" + std::to_string(4 + i % 13) + "-" + std::to_string(5 + i % 7), "12,18,15,5,26",
                         50 + i % 50};
            m_db.storeNameRecord(r);
        }
        transaction.commit();
    }
    ~StoredNames() {
        m_db.close();
        std::error_code ec;
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(m_path.string() + suffix, ec);
    }
    NameDatabase& db() { return m_db; }
    static constexpr int kNames = 100000;

private:
    std::filesystem::path m_path;
    NameDatabase m_db;
};

// Every condition ticked, each one letting most names through, so every row is read and tested.
SuperFilterConditions EveryCondition() {
    SuperFilterConditions c;
    c.minimumScore = 0;
    c.elements.setTicked(ElementOptionKind::All, true);
    c.elements[ElementOptionKind::All].boxes = *ElementBoxesOf("火");
    c.strokeKind = StrokeKind::Kangxi;
    c.totalStrokes = {true, 1, 80};
    c.givenPinyin = {true, "N"};
    c.pleasingTones = true;
    c.mustContain = "";
    return c;
}

void SuperFilterOf100000Names(benchmark::State& state) {
    static StoredNames names;
    const bool everyCondition = state.range(0) != 0;
    const SuperFilterConditions conditions = everyCondition ? EveryCondition() : SuperFilterConditions{};
    size_t kept = 0;
    for (auto _ : state) {
        kept = RunSuperFilter(names.db(), "张", conditions).size();
        benchmark::DoNotOptimize(kept);
    }
    state.SetItemsProcessed(state.iterations() * StoredNames::kNames);
    state.SetLabel((everyCondition ? "every condition, " : "score above 60, ") + std::to_string(kept) + " kept");
}
BENCHMARK(SuperFilterOf100000Names)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
