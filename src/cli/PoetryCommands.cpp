// seldora-cli combine, poems and poetry-names: the combination page, the poetry window's lists and its
// names, stored as the window stores them.
#include "cli/CliContext.h"
#include "cli/NameRows.h"
#include "core/db/NameDatabase.h"
#include "core/db/PoemDynasties.h"
#include "core/generation/CharacterPairs.h"
#include "core/generation/PairingRun.h"
#include "core/generation/PoemClauses.h"
#include "core/generation/PoemLibrary.h"
#include "core/numerology/NumerologyTables.h"

#include <algorithm>

namespace seldora::cli {

namespace {

// Every name of the characters' pairs after the surname, printed as it is made.
int RunPairs(CliContext& ctx, const std::string& characters, GenerationMode mode) {
    NameDatabase& db = ctx.database();
    NumerologyTables tables(db);
    const CandidateJudge judge = CandidateJudgeFor(tables);
    PairingRun run(ctx.option("--surname").value_or(""), PairedGivenNames(characters), mode, judge, &db);
    if (run.refusal()) throw CliError{*run.refusal()};
    if (!ctx.flag("--no-guard")) run.setNameFilter(GuardFilter(run.surname()));
    while (!run.finished())
        for (const PairingRow& row : run.runBatch())
            ctx.print(NameRowJson(row.number, row.record, row.stored), NameRowText(row.number, row.record));
    if (!run.writeError().empty()) throw CliError{run.writeError()};
    return 0;
}

int Combine(CliContext& ctx) {
    std::string text;
    for (const std::string& part : ctx.positional()) text += (text.empty() ? "" : " ") + part;
    if (ctx.positional().empty()) throw CliError{"请输入要用于取名的汉字"};
    return RunPairs(ctx, ExtractChineseCharacters(text), GenerationMode::Combination);
}

int PoetryNames(CliContext& ctx) {
    // As in the poetry window, a character given twice counts once.
    const std::string characters = DistinctCharacters(ExtractChineseCharacters(ctx.option("--chars").value_or("")));
    if (characters.empty()) throw CliError{"您没有选择诗词！"};
    return RunPairs(ctx, characters, GenerationMode::Poetry);
}

std::string DynastyChoices() {
    std::string text = kAllDynasties;
    for (const std::string& d : PoemDynasties()) text += "、" + d;
    return text;
}

int Poems(CliContext& ctx) {
    const auto dynasty = ctx.option("--dynasty");
    const std::string poet = ctx.option("--poet").value_or("");
    const std::string title = ctx.option("--title").value_or("");
    PoemLibrary library(ctx.database());
    if (dynasty) {
        if (!poet.empty() || !title.empty()) throw CliError{"--dynasty 不能与 --poet、--title 同用"};
        const auto& known = PoemDynasties();
        if (*dynasty != kAllDynasties && std::find(known.begin(), known.end(), *dynasty) == known.end())
            throw CliError{"--dynasty 应为 " + DynastyChoices()};
        const auto poets = library.poetsOf(*dynasty);
        if (poets.empty()) ctx.err() << "本库暂无该朝代的诗词\n";
        for (const std::string& p : poets) ctx.print({{"poet", p}}, p);
        return 0;
    }
    if (!poet.empty() && title.empty()) {
        for (const std::string& t : library.titlesOf(poet)) ctx.print({{"title", t}}, t);
        return 0;
    }
    if (title.empty()) throw CliError{"你没提供子程序的参数"};
    const auto poem = library.poem(poet, title);
    if (!poem) throw CliError{"没有找到这首诗词"};
    nlohmann::json clauses = nlohmann::json::array();
    std::string plain = poem->dynasty + "\t" + poem->poet + "\t" + poem->title;
    for (const ClauseRow& row : PoemCharacterRows(poem->text)) {
        clauses.push_back(row.clause);
        plain += "\n" + row.clause;
    }
    ctx.print({{"dynasty", poem->dynasty},
               {"poet", poem->poet},
               {"title", poem->title},
               {"text", poem->text},
               {"clauses", clauses}},
              plain);
    return 0;
}

} // namespace

void AddPoetryCommands(std::vector<CliCommand>& commands) {
    commands.push_back(
        {{"combine"}, "combine --surname 王 \"明 亮,abc\" [--no-guard]", Combine, {"--surname"}, {"--no-guard"}});
    commands.push_back(
        OptionsOnly({{"poems"},
                     "poems --dynasty 唐|全部|… | --poet 李白 [--title 静夜思] | --title 静夜思",
                     Poems,
                     {"--dynasty", "--poet", "--title"}}));
    commands.push_back(OptionsOnly({{"poetry-names"},
                                    "poetry-names --surname 李 --chars 明月 [--no-guard]",
                                    PoetryNames,
                                    {"--surname", "--chars"},
                                    {"--no-guard"}}));
}

} // namespace seldora::cli
