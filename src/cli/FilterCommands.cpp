// seldora-cli filter and numerology-filter: the two filters over the stored names of a surname, one
// option per condition of their windows.
#include "cli/CliContext.h"
#include "cli/NameRows.h"
#include "core/lists/NumerologyFilter.h"
#include "core/lists/SuperFilter.h"
#include "core/text/Utf8.h"

#include <algorithm>

namespace seldora::cli {

namespace {

struct ElementFlag {
    const char* option;
    ElementOptionKind kind;
};
constexpr ElementFlag kElementFlags[] = {{"--second-element", ElementOptionKind::Second},
                                         {"--third-element", ElementOptionKind::Third},
                                         {"--all-elements", ElementOptionKind::All},
                                         {"--no-elements", ElementOptionKind::None}};

// The element options as the window allows them: A and B together, C and D each alone.
ElementOptions ElementOptionsOf(const CliContext& ctx) {
    std::vector<const ElementFlag*> given;
    for (const ElementFlag& f : kElementFlags)
        if (ctx.option(f.option)) given.push_back(&f);
    for (const ElementFlag* f : given) {
        const bool alone = f->kind == ElementOptionKind::All || f->kind == ElementOptionKind::None;
        if (alone && given.size() > 1) throw CliError{std::string(f->option) + " 不能与其他五行选项同时使用"};
    }
    ElementOptions options;
    for (const ElementFlag* f : given) {
        const auto boxes = ElementBoxesOf(RemoveSpaces(*ctx.option(f->option)));
        if (!boxes) throw CliError{std::string(f->option) + " 只能由 金木水火土 组成"};
        options.setTicked(f->kind, true);
        options[f->kind].boxes = *boxes;
    }
    return options;
}

StrokeRange RangeOption(const CliContext& ctx, const std::string& name, int limit) {
    const auto text = ctx.option(name);
    if (!text) return {};
    const size_t dash = text->find('-');
    const auto low = WholeNumber(Trim(text->substr(0, dash)));
    const auto high = dash == std::string::npos ? std::nullopt : WholeNumber(Trim(text->substr(dash + 1)));
    if (!low || !high || *low < 1 || *low > limit || *high < 1 || *high > limit)
        throw CliError{name + " 应为 最小-最大，取 1 到 " + std::to_string(limit) + " 之间的整数"};
    const StrokeRange range{true, *low, *high};
    if (const std::string problem = StrokeRangeProblem(range); !problem.empty())
        throw CliError{name + "：" + problem};
    return range;
}

void ReadStrokes(const CliContext& ctx, SuperFilterConditions& c) {
    c.secondStrokes = RangeOption(ctx, "--second-strokes", kCharStrokeLimit);
    c.thirdStrokes = RangeOption(ctx, "--third-strokes", kCharStrokeLimit);
    c.totalStrokes = RangeOption(ctx, "--total-strokes", kTotalStrokeLimit);
    const auto kind = ctx.option("--strokes");
    if (!kind) {
        if (c.secondStrokes.ticked || c.thirdStrokes.ticked || c.totalStrokes.ticked)
            throw CliError{"请先选择简体笔画或康熙笔画（--strokes plain|kangxi）"};
        return;
    }
    if (*kind != "plain" && *kind != "kangxi") throw CliError{"--strokes 应为 plain 或 kangxi"};
    c.strokeKind = *kind == "plain" ? StrokeKind::Plain : StrokeKind::Kangxi;
}

void ReadPinyin(const CliContext& ctx, SuperFilterConditions& c) {
    auto read = [&](const char* name, PinyinCondition& condition) {
        if (const auto text = ctx.option(name)) condition = {true, *text};
    };
    read("--second-pinyin", c.secondPinyin);
    read("--third-pinyin", c.thirdPinyin);
    read("--pinyin", c.givenPinyin);
    if (c.givenPinyin.ticked && (c.secondPinyin.ticked || c.thirdPinyin.ticked))
        throw CliError{"--pinyin 不能与 --second-pinyin、--third-pinyin 同时使用"};
}

void ReadCharacters(const CliContext& ctx, SuperFilterConditions& c) {
    c.mustContain = RemoveSpaces(ctx.option("--contains").value_or(""));
    const auto second = ctx.option("--second-char");
    const auto third = ctx.option("--third-char");
    if (second && third) throw CliError{"--second-char 与 --third-char 只能选一个"};
    if (second || third) {
        c.generationPosition = second ? GenerationCharPosition::Second : GenerationCharPosition::Third;
        c.generationChar = RemoveSpaces(second ? *second : *third);
    }
}

SuperFilterConditions SuperFilterConditionsOf(const CliContext& ctx) {
    SuperFilterConditions c;
    const auto score = ParseMinimumScore(ctx.option("--min-score").value_or(kDefaultMinimumScore));
    if (!score) throw CliError{"--min-score 应为数字"};
    c.minimumScore = *score;
    if (const auto mode = ctx.option("--mode-only")) {
        if (std::find(kStoredModes.begin(), kStoredModes.end(), *mode) == kStoredModes.end())
            throw CliError{"--mode-only 应为 经典、高分、明星、诗词 或 组合"};
        c.modeOnly = *mode;
    }
    c.elements = ElementOptionsOf(ctx);
    ReadStrokes(ctx, c);
    ReadPinyin(ctx, c);
    c.pleasingTones = ctx.flag("--pleasing-tones");
    ReadCharacters(ctx, c);
    return c;
}

int Filter(CliContext& ctx) {
    const std::string surname = SurnameOption(ctx, true);
    const SuperFilterConditions conditions = SuperFilterConditionsOf(ctx);
    PrintNameRows(ctx, RunSuperFilter(ctx.database(), surname, conditions));
    return 0;
}

std::string NumberListOption(const CliContext& ctx, const std::string& name) {
    const std::string list = ctx.option(name).value_or(kGoodNumbers45);
    if (const auto invalid = FirstInvalidNumber(list))
        throw CliError{name + " 应为以逗号分隔的 1 到 81 之间的数字，不认识：" + *invalid};
    return list;
}

std::string TalentListOption(const CliContext& ctx) {
    const std::string list = ctx.option("--talents").value_or(kGoodTalents39);
    if (const auto invalid = FirstInvalidTalent(list))
        throw CliError{"--talents 应为以逗号分隔的三才（如 木火土），不认识：" + *invalid};
    return list;
}

int NumerologyFilter(CliContext& ctx) {
    const std::string surname = SurnameOption(ctx, true);
    NumerologyFilterConditions c;
    c.elements = ElementOptionsOf(ctx);
    c.person = NumberListOption(ctx, "--person");
    c.earth = NumberListOption(ctx, "--earth");
    c.outer = NumberListOption(ctx, "--outer");
    c.total = NumberListOption(ctx, "--total");
    c.talents = TalentListOption(ctx);
    PrintNameRows(ctx, RunNumerologyFilter(ctx.database(), surname, c));
    return 0;
}

} // namespace

void AddFilterCommands(std::vector<CliCommand>& commands) {
    std::vector<std::string> filterOptions = {"--surname",       "--min-score",      "--mode-only",
                                              "--strokes",       "--second-strokes", "--third-strokes",
                                              "--total-strokes", "--second-pinyin",  "--third-pinyin",
                                              "--pinyin",        "--contains",       "--second-char",
                                              "--third-char"};
    for (const ElementFlag& f : kElementFlags) filterOptions.push_back(f.option);
    commands.push_back(OptionsOnly(
        {{"filter"},
         "filter --surname 张 [--min-score 60] [--mode-only 经典|高分|明星|诗词|组合] "
         "[--second-element 金水] [--third-element …] [--all-elements …] [--no-elements …] "
         "[--strokes plain|kangxi --second-strokes 5-10 --third-strokes 5-10 --total-strokes 20-30] "
         "[--second-pinyin li] [--third-pinyin …] [--pinyin …] [--pleasing-tones] [--contains 字] "
         "[--second-char 字 | --third-char 字]",
         Filter,
         filterOptions,
         {"--pleasing-tones"}}));
    std::vector<std::string> numerologyOptions = {"--surname", "--person", "--earth", "--outer", "--total",
                                                  "--talents"};
    for (const ElementFlag& f : kElementFlags) numerologyOptions.push_back(f.option);
    commands.push_back(
        OptionsOnly({{"numerology-filter"},
                     "numerology-filter --surname 张 [--person 1,3,…] [--earth …] [--outer …] [--total …] "
                     "[--talents 木火土,…] [--second-element 金水] [--third-element …] [--all-elements …] "
                     "[--no-elements …]",
                     NumerologyFilter,
                     numerologyOptions}));
}

} // namespace seldora::cli
