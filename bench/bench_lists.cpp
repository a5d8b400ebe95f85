// Building an export file of 100,000 listed names in memory, in both formats.
#include "core/lists/ListExport.h"

#include <benchmark/benchmark.h>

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
