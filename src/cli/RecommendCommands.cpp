// seldora-cli recommend: the names of the high-score mode a parent should look at first, with their
// reasons; --explain: the parts of one name's recommendation.
#include "cli/CliContext.h"
#include "cli/NameRows.h"
#include "cli/ProfileOptions.h"
#include "core/app/BabyProfile.h"
#include "core/generation/BestNames.h"
#include "core/generation/CandidateJudge.h"
#include "core/generation/RecommendedNames.h"
#include "core/numerology/NumerologyTables.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace seldora::cli {

namespace {

// The elements the recommendation favours: those of --elements, else the favourable element of the saved
// profile's birth chart (of the profile the window starts with when none is saved, which is said).
std::string FavourableFor(CliContext& ctx) {
    if (auto elements = ctx.option("--elements")) return RemoveSpaces(*elements);
    bool saved = false;
    const std::string favourable = SavedFavourable(ctx, &saved);
    if (!saved) ctx.err() << "尚未保存宝宝信息：喜用神按默认的出生时间排盘\n";
    return favourable;
}

nlohmann::json ReasonsJson(const Recommendation& r) {
    nlohmann::json reasons = nlohmann::json::array();
    for (const std::string& text : r.reasons()) reasons.push_back(text);
    return reasons;
}

std::string ReasonsLine(const Recommendation& r) {
    std::string line;
    for (const std::string& text : r.reasons()) line += (line.empty() ? "" : "；") + text;
    return line;
}

int Explain(CliContext& ctx, const std::string& text) {
    for (const char* option : {"--gender", "--length", "--fixed", "--limit"})
        if (ctx.option(option)) throw CliError{std::string(option) + " 只用于排出推荐名字，不用于 --explain"};
    const auto surnameOption = ctx.option("--surname");
    if (!surnameOption) throw CliError{"请用 --surname 给出姓氏，例如 seldora-cli recommend --explain 李明华 --surname 李"};
    const std::string surname = SurnameOption(ctx, true);
    const std::string name = RemoveSpaces(text);
    const size_t given = Utf8Length(name) - std::min(Utf8Length(name), Utf8Length(surname));
    if (name.rfind(surname, 0) != 0 || given < 1 || given > 3 || Utf8Length(surname) > 2)
        throw CliError{"名字应为姓氏 " + surname + " 加一到三个汉字：" + name};
    const std::string favourable = FavourableFor(ctx);
    NameDatabase& db = ctx.database();
    const Recommendation r = RecommendName(db, NumerologyTables(db), name, surname, favourable);
    if (!r.recommended && r.refused.empty()) throw CliError{"名字应为姓氏 " + surname + " 加一到三个汉字：" + name};
    nlohmann::json parts = nlohmann::json::array();
    std::string plain = r.recommended ? "推荐度 " + std::to_string(r.value) : "不推荐";
    for (const RecommendPart& p : r.parts) {
        parts.push_back({{"part", p.title}, {"points", p.points}, {"most", p.most}, {"reason", p.reason}});
        plain += "\n" + p.title + "\t" + std::to_string(static_cast<int>(std::lround(p.points))) + "/" +
                 std::to_string(static_cast<int>(std::lround(p.most))) + "\t" + p.reason;
    }
    if (!r.recommended) plain += "：" + ReasonsLine(r);
    ctx.print({{"name", name},
               {"surname", surname},
               {"favourable", favourable},
               {"recommend", r.recommended ? nlohmann::json(r.value) : nlohmann::json(nullptr)},
               {"parts", parts},
               {"reasons", ReasonsJson(r)}},
              plain);
    return 0;
}

int Recommend(CliContext& ctx) {
    if (auto name = ctx.option("--explain")) return Explain(ctx, *name);
    const BabyProfile profile = RunProfileFrom(ctx);
    const int limit = ctx.integerOption("--limit", 100, 1, 100000000);
    const std::string favourable = FavourableFor(ctx);
    GenerationSettings settings = SettingsFrom(profile);
    if (const std::string caution = FixedCharacterCaution(settings); !caution.empty()) ctx.err() << caution << "\n";

    NameDatabase& db = ctx.database();
    const NumerologyTables tables(db);
    const RecommendedNames ranked = RecommendNames(db, tables, settings, favourable, static_cast<size_t>(limit));
    if (!ranked.error.empty()) throw CliError{ranked.error};
    std::vector<BestName> names;
    for (const RecommendedName& n : ranked.best) names.push_back({n.fullName, n.score});
    const std::vector<NameRecord> records = BestNameRecords(CandidateJudgeFor(tables), ranked.surname, names);
    for (size_t i = 0; i < records.size(); ++i) {
        const Recommendation& r = ranked.best[i].recommendation;
        const int n = static_cast<int>(i) + 1;
        nlohmann::json row = NameRowJson(n, records[i]);
        row["recommend"] = r.value;
        row["reasons"] = ReasonsJson(r);
        ctx.print(row, NameRowText(n, records[i]) + "\t" + std::to_string(r.value) + "\t" + ReasonsLine(r));
    }
    return 0;
}

} // namespace

void AddRecommendCommands(std::vector<CliCommand>& commands) {
    commands.push_back(OptionsOnly(
        {{"recommend"},
         "recommend --surname 李 --gender 男|女 --length 二字|三字|四字 [--elements 金水] [--fixed 3:玉] "
         "[--limit N] | --explain 李明华 --surname 李 [--elements 金水]",
         Recommend,
         {"--surname", "--gender", "--length", "--elements", "--fixed", "--limit", "--explain"}}));
}

} // namespace seldora::cli
