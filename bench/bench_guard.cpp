// The bad-name guard on the names of its tests (embarrassing names, ordinary names and near misses), each
// judged once per iteration; the tables are built before the timing starts.
#include "core/generation/BadNameGuard.h"

#include <benchmark/benchmark.h>

#include <utility>

using namespace seldora;

namespace {

constexpr std::pair<const char*, const char*> kNames[] = {
    {"杨伟", "杨"},     {"王若智", "王"},   {"史珍香", "史"},   {"杜子腾", "杜"},   {"苟史", "苟"},
    {"庞光", "庞"},     {"宋钟", "宋"},     {"关才", "关"},     {"王寿衣", "王"},   {"殷道明", "殷"},
    {"王博启", "王"},   {"王巴", "王"},     {"梅良心", "梅"},   {"贾仁", "贾"},     {"范剑", "范"},
    {"孙子", "孙"},     {"吴仁耀", "吴"},   {"秦寿生", "秦"},   {"朱头", "朱"},     {"沙仁杰", "沙"},
    {"王杰斐", "王"},   {"魏生津", "魏"},   {"欧阳痿", "欧阳"}, {"李鸡鸡", "李"},   {"欧阳死", "欧阳"},
    {"王丽病", "王"},   {"张婊", "张"},     {"屠屠", "屠"},     {"沈京冰", "沈"},   {"胡丽晶", "胡"},
    {"朱逸群", "朱"},   {"秦桧", "秦"},     {"汪精卫", "汪"},   {"张伟", "张"},     {"王芳", "王"},
    {"李娜", "李"},     {"刘洋", "刘"},     {"陈静", "陈"},     {"王梦怡", "王"},   {"秦慧敏", "秦"},
    {"孙子涵", "孙"},   {"张建仁", "张"},   {"杨维", "杨"},     {"范统一", "范"},   {"姚哲", "姚"},
    {"苟华", "苟"},     {"屠呦呦", "屠"},   {"李明华", "李"},   {"欧阳明", "欧阳"}, {"江诗雨", "江"},
    {"黄泉明", "黄"},   {"王风姿", "王"},   {"胡丽", "胡"},     {"秦慧", "秦"},
};

void GuardAcceptsOneName(benchmark::State& state) {
    const BadNameGuard& guard = BadNameGuard::Shipped();
    for (auto _ : state)
        for (const auto& [name, surname] : kNames) benchmark::DoNotOptimize(guard.accepts(name, surname));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(std::size(kNames)));
}
BENCHMARK(GuardAcceptsOneName)->Unit(benchmark::kMicrosecond);

} // namespace
