// seldora-cli generate: one classic, high-score or star run, printed and stored like the program's own;
// best: every high-score name of the profile at once, best first;
// nickname: the pet names of the nickname window; english: the English names of the English-name window.
#include "cli/CliContext.h"
#include "cli/NameRows.h"
#include "cli/ProfileOptions.h"
#include "core/app/BabyProfile.h"
#include "core/db/NameDatabase.h"
#include "core/generation/BestNames.h"
#include "core/generation/EnglishNames.h"
#include "core/generation/GenerationRun.h"
#include "core/generation/Nickname.h"
#include "core/numerology/NumerologyTables.h"
#include "core/text/Utf8.h"

namespace seldora::cli {

namespace {

GenerationMode ModeOf(const std::string& text) {
    if (text == "经典") return GenerationMode::Classic;
    if (text == "高分") return GenerationMode::HighScore;
    if (text == "明星") return GenerationMode::Star;
    throw CliError{"--mode 应为 经典、高分 或 明星"};
}

int Generate(CliContext& ctx) {
    const GenerationMode mode = ModeOf(ctx.option("--mode").value_or("经典"));
    GenerationSettings settings = SettingsFrom(RunProfileFrom(ctx));
    settings.star = mode == GenerationMode::Star;
    settings.guard = !ctx.flag("--no-guard");
    if (const std::string caution = FixedCharacterCaution(settings); !caution.empty()) ctx.err() << caution << "\n";
    const int attempts = ctx.integerOption("--attempts", RunParametersOf(mode).attempts, 1, 1000000);
    const int seed = ctx.integerOption("--seed", 0, 0, 2147483647);

    NameDatabase& db = ctx.database();
    NumerologyTables tables(db);
    const CandidateJudge judge = CandidateJudgeFor(tables);
    GeneratedNameSet generated;
    Random random(ctx.option("--seed") ? static_cast<uint64_t>(seed) : Random::ClockSeed());
    GenerationRun run(settings, mode, generated, random, judge, &db);
    run.limitAttempts(attempts);
    int row = 0;
    while (!run.finished()) {
        // A batch's rows are printed once its transaction has committed: a row shown as stored is stored,
        // even when the program is killed right after.
        std::vector<AttemptOutcome> accepted;
        const std::string error =
            run.attemptBatch(256, mode, [&](const AttemptOutcome& o) { accepted.push_back(o); });
        for (const AttemptOutcome& o : accepted) {
            ++row;
            ctx.print(NameRowJson(row, o.record, o.stored), NameRowText(row, o.record));
        }
        ctx.out().flush();
        if (!error.empty()) throw CliError{error};
    }
    return 0;
}

int Best(CliContext& ctx) {
    const BabyProfile profile = RunProfileFrom(ctx);
    GenerationSettings settings = SettingsFrom(profile);
    settings.guard = !ctx.flag("--no-guard");
    if (const std::string caution = FixedCharacterCaution(settings); !caution.empty()) ctx.err() << caution << "\n";
    const int minScore =
        ctx.integerOption("--min", HighScoreMinimum(profile.nameLength, profile.fixedEnabled), 0, 100);
    const int limit = ctx.integerOption("--limit", 0, 1, 100000000);
    const bool store = ctx.flag("--store");

    NameDatabase& db = ctx.database();
    NumerologyTables tables(db);
    BestNameSearch search(settings, tables, minScore);
    if (!search.error().empty()) throw CliError{search.error()};
    search.run();
    std::vector<BestName> found = search.results();
    if (ctx.option("--limit") && found.size() > static_cast<size_t>(limit)) found.resize(static_cast<size_t>(limit));
    const std::vector<NameRecord> records = BestNameRecords(CandidateJudgeFor(tables), search.surname(), found);
    std::string storeError;
    const std::vector<bool> stored = store ? StoreNameRecords(db, records, &storeError) : std::vector<bool>();
    for (size_t i = 0; i < records.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        ctx.print(store ? NameRowJson(n, records[i], static_cast<bool>(stored[i])) : NameRowJson(n, records[i]),
                  NameRowText(n, records[i]));
    }
    if (!storeError.empty()) throw CliError{storeError};
    return 0;
}

NicknamePattern PatternOf(const std::string& text) {
    if (text == "AA") return NicknamePattern::Double;
    if (text == "小A") return NicknamePattern::Little;
    if (text == "A儿") return NicknamePattern::Er;
    throw CliError{"--pattern 应为 AA、小A 或 A儿"};
}

// A judged pet name also shows what the bad-name guard holds against it (`guard`).
void PrintNickname(CliContext& ctx, const NicknameRow& r, const std::vector<GuardReason>* guard = nullptr) {
    const nlohmann::json total = r.total ? nlohmann::json(*r.total) : nlohmann::json(nullptr);
    nlohmann::json row = {{"number", r.number},   {"nickname", r.nickname}, {"pinyin", r.pinyin},
                          {"elements", r.elements}, {"strokes", r.strokes},   {"total", total},
                          {"summary", r.summary},   {"verdict", r.verdict}};
    std::string plain = std::to_string(r.number) + "\t" + r.nickname + "\t" + r.pinyin + "\t" + r.elements + "\t" +
                        r.strokes + "\t" + r.summary + "\t" + r.verdict;
    if (guard) {
        nlohmann::json reasons = nlohmann::json::array();
        for (const GuardReason& g : *guard)
            reasons.push_back({{"kind", std::string(GuardKindName(g.kind))}, {"text", g.text}, {"word", g.word}});
        row["guard_ok"] = guard->empty();
        row["guard_reasons"] = reasons;
        plain += "\t" + (guard->empty() ? std::string("可用") : "不雅：" + GuardReasonsText(*guard));
    }
    ctx.print(row, plain);
}

int Nickname(CliContext& ctx) {
    const auto surname = ctx.option("--surname");
    if (!surname || surname->empty()) throw CliError{"请输入姓氏"};
    const auto judgeText = ctx.option("--judge");
    const auto pattern = ctx.option("--pattern");
    if (judgeText.has_value() == pattern.has_value()) throw CliError{"请给出 --pattern 或 --judge 之一"};
    if (judgeText && ctx.option("--seed")) throw CliError{"--seed 只用于 --pattern"};
    if (judgeText && judgeText->empty()) throw CliError{"请输入小名"};
    const NicknamePattern chosen = pattern ? PatternOf(*pattern) : NicknamePattern::Double;
    const int seed = ctx.integerOption("--seed", 0, 0, 2147483647);

    NumerologyTables tables(ctx.database());
    const NicknameJudge judge(tables, *surname);
    if (judgeText) {
        if (ctx.flag("--no-guard")) throw CliError{"--no-guard 只用于 --pattern"};
        const std::vector<GuardReason> reasons = NicknameGuardReasons(*judgeText);
        PrintNickname(ctx, judge.customRow(*judgeText), &reasons);
        return 0;
    }
    Random random(ctx.option("--seed") ? static_cast<uint64_t>(seed) : Random::ClockSeed());
    for (const NicknameRow& row : GenerateNicknames(judge, chosen, random, !ctx.flag("--no-guard"))) PrintNickname(ctx, row);
    return 0;
}

int English(CliContext& ctx) {
    const auto surname = ctx.option("--surname");
    if (!surname || surname->empty()) throw CliError{"请输入姓氏"};
    const auto given = ctx.option("--given");
    if (!given || given->empty()) throw CliError{"请输入名字"};
    const std::string gender = ctx.option("--gender").value_or("");
    if (gender != "男" && gender != "女") throw CliError{"--gender 应为 男 或 女"};
    std::atomic<bool> stop{true};
    const auto& list = gender == "男" ? MaleEnglishNames() : FemaleEnglishNames();
    for (std::string_view entry : EnglishNamesStartingWith(list, EnglishNameLetter(*given), stop))
        ctx.print({{"name", std::string(EnglishNameOf(entry))}, {"entry", std::string(entry)}}, std::string(entry));
    return 0;
}

} // namespace

void AddGenerationCommands(std::vector<CliCommand>& commands) {
    commands.push_back(OptionsOnly(
        {{"generate"},
         "generate --mode 经典|高分|明星 --surname 李 --gender 男|女 --length 二字|三字|四字 "
         "[--fixed 3:玉] [--elements 金水] [--attempts N] [--seed S] [--no-guard]",
         Generate,
         {"--mode", "--surname", "--gender", "--length", "--fixed", "--elements", "--attempts", "--seed"},
         {"--no-guard"}}));
    commands.push_back(OptionsOnly(
        {{"best"},
         "best --surname 李 --gender 男|女 --length 二字|三字|四字 [--elements 金水] [--fixed 3:玉] "
         "[--min N] [--limit N] [--store] [--no-guard]",
         Best,
         {"--surname", "--gender", "--length", "--elements", "--fixed", "--min", "--limit"},
         {"--store", "--no-guard"}}));
    commands.push_back(
        OptionsOnly({{"nickname"},
                     "nickname --surname 张 (--pattern AA|小A|A儿 [--seed S] [--no-guard] | --judge 小可爱)",
                     Nickname,
                     {"--surname", "--pattern", "--seed", "--judge"},
                     {"--no-guard"}}));
    commands.push_back(OptionsOnly({{"english"},
                                    "english --surname 张 --given 美丽 --gender 男|女",
                                    English,
                                    {"--surname", "--given", "--gender"}}));
}

} // namespace seldora::cli
