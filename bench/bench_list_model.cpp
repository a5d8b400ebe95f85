// The model under the name lists: 300,000 rows arriving in batches as a run delivers them, then sorted by
// a column as a header click does.
#include "gui/lists/NameRowModel.h"

#include <benchmark/benchmark.h>

using namespace seldora;
using namespace seldora::gui;

namespace {

constexpr int kRows = 300000;
constexpr int kBatch = 400;

std::vector<std::vector<NameRecord>> Batches() {
    std::vector<std::vector<NameRecord>> batches;
    const std::vector<std::string> given = {"明", "文", "华", "林", "山", "水", "金", "火"};
    for (int i = 0; i < kRows; ++i) {
        if (i % kBatch == 0) batches.emplace_back();
        const std::string name = "张" + given[static_cast<size_t>(i % 8)] + given[static_cast<size_t>(i / 8 % 8)];
        batches.back().push_back({name, "张", "高分", "zhāng míng huá ", "火-水-水",
                                  std::to_string(11 + i % 7) + "-8-6", "11-8-14",
                                  std::to_string(12 + i % 9) + ",19,14,7,33", 50 + (i % 50) * 7919 % 50});
    }
    return batches;
}

void BuildAndSortModel(benchmark::State& state) {
    const int column = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto batches = Batches();
        NameRowModel model({"序号", "名字", "汉字拼音", "汉字五行", "汉字笔画", "康熙笔画", "五格", "评分"});
        state.ResumeTiming();
        for (auto& batch : batches) model.appendRecords(std::move(batch));
        model.sort(column, Qt::DescendingOrder);
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.SetLabel(column == 7 ? "by score" : column == 1 ? "by name" : "by grids");
}
BENCHMARK(BuildAndSortModel)->Arg(7)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
