// Character lookups in the hot loop of generation: every candidate name asks for the Kangxi count,
// element and reading of each of its characters.
#include "core/chars/CharElement.h"
#include "core/chars/NamePinyin.h"
#include "core/chars/Strokes.h"
#include "core/text/Utf8.h"

#include <benchmark/benchmark.h>

namespace {

// Name characters and common surnames, 256 of them so that the index wraps with a mask.
std::vector<std::string> Characters() {
    static const char* text = "耀镇浚卓立咏麟霆柏正楠青峰涛子星雷驰智斌启华力宏城武畅贤齐文瑄家玮朝亦儒建景渝春杰绍洋恩俊驹志"
                              "靖伦秋凯卫健铭顺国荣业嘉良元廷格润辉同祥中信炫基达百强亚纶宗泽安海翰航豪浩恒弘鸿佳坚剑江金京"
                              "敬军钧康乐磊利凌亮龙茂民明鸣宁鹏平谦清庆仁榕善盛世松泰腾天维伟翔新光广彬波博才昌超琛辰晨成承"
                              "诚德东栋飞风刚兴熙雄旭学毅永勇友裕哲振政希锋郴钢罡翦朗梁林朋若树思锡曦言岩炎宸纯霏枫烽桂寒汉"
                              "瀚杭皓衡虹桦慧锦君骏峻隽杉鑫锌霖阳帆滨森源权西禹羲楚河仲兆克勤彪威廉贯键品坤狄少颂颖侨震岳云"
                              "心冠皇司伊聪协尊尧彦圣宥澄生灿杜群义佑宇崴大秦道晏经钟以雨升劲然逸臣蓝喜田山奕迅奇隆祖传有富"
                              "赵钱孙李周吴郑王冯陈";
    auto chars = seldora::Utf8Characters(text);
    chars.resize(256, "张");
    return chars;
}

// One lookup per iteration over the 256 characters in turn.
template <typename Lookup> void RunLookups(benchmark::State& state, Lookup lookup) {
    const auto chars = Characters();
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(lookup(chars[i++ & 255]));
    state.SetItemsProcessed(state.iterations());
}

void BM_KangxiStrokes(benchmark::State& state) {
    RunLookups(state, [](const std::string& c) { return seldora::KangxiStrokes(c); });
}
BENCHMARK(BM_KangxiStrokes);

void BM_PlainStrokes(benchmark::State& state) {
    RunLookups(state, [](const std::string& c) { return seldora::PlainStrokes(c); });
}
BENCHMARK(BM_PlainStrokes);

void BM_CharElement(benchmark::State& state) {
    RunLookups(state, [](const std::string& c) { return seldora::CharElement(c); });
}
BENCHMARK(BM_CharElement);

void BM_FullNamePinyin(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(seldora::FullNamePinyin("尉迟浩然", "尉迟", true));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FullNamePinyin);

} // namespace
