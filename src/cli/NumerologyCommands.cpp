// seldora-cli score, report and tones: the five grids, three talents and score of full names, the HTML
// report, and the tones of a name.
#include "cli/CliContext.h"
#include "cli/ProfileOptions.h"
#include "core/chars/Dictionary.h"
#include "core/chars/NameTones.h"
#include "core/chars/Strokes.h"
#include "core/db/NameDatabase.h"
#include "core/generation/BadNameGuard.h"
#include "core/generation/NameOrigins.h"
#include "core/generation/ClassicalSources.h"
#include "core/generation/RecommendedNames.h"
#include "core/numerology/LuckLevel.h"
#include "core/numerology/NameScore.h"
#include "core/numerology/NumberElement.h"
#include "core/numerology/NumerologyTables.h"
#include "core/numerology/ScoreReport.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"

#include <optional>
#include <sstream>

namespace seldora::cli {

namespace {

constexpr const char* kGridNames[] = {"天格", "人格", "地格", "外格", "总格"};

// The surname of a full name: --surname, which the name must start with, else the compound surname of the
// surname table that opens it, else its first character.
std::string SurnameFor(CliContext& ctx, const std::string& fullName) {
    if (auto given = ctx.option("--surname")) {
        const std::string surname = RemoveSpaces(*given);
        if (surname.empty() || fullName.rfind(surname, 0) != 0)
            throw CliError{"名字不是以姓氏 " + surname + " 开头：" + fullName};
        return surname;
    }
    return LeadingSurname(ctx.database(), fullName);
}

// The grids need two to four characters; anything else would score a meaningless 100.
constexpr const char* kNotGridded = "名字须为二到四个汉字：";

// Answers each name of the arguments or input lines, spaces taken out; no name at all is refused with an
// example of the command.
int AnswerEachName(CliContext& ctx, const char* example, const std::function<void(const std::string&)>& answer) {
    const auto names = ctx.inputs();
    if (names.empty()) throw CliError{std::string("请输入名字，例如 seldora-cli ") + example};
    return ctx.answerEach(names, [&](const std::string& input) { answer(RemoveSpaces(input)); });
}

int Score(CliContext& ctx) {
    // Read once the first name is there: a call without names opens no database.
    std::optional<NumerologyTables> read;
    return AnswerEachName(ctx, "score 欧阳明 --surname 欧阳", [&](const std::string& name) {
        const NumerologyTables& tables = read ? *read : read.emplace(ctx.database());
        const std::string surname = SurnameFor(ctx, name);
        const FiveGrids grids = ComputeFiveGrids(name, surname);
        if (!grids.valid) throw CliError{kNotGridded + name};
        const ThreeTalentsResult talents = ThreeTalentsOf(tables, grids);
        const int score = ScoreOfGrids(grids, tables.talentsPenalty(grids));

        nlohmann::json numbers = nlohmann::json::array(), elements = nlohmann::json::array(),
                       verdicts = nlohmann::json::array(), kangxi = nlohmann::json::array();
        std::ostringstream plain;
        plain << name;
        const auto values = grids.inOrder();
        for (size_t i = 0; i < values.size(); ++i) {
            const std::string element(ElementOfNumber(values[i]));
            const std::string verdict(LuckLevelText(LuckLevelOf(values[i])));
            numbers.push_back(values[i]);
            elements.push_back(element);
            verdicts.push_back(verdict);
            plain << " " << kGridNames[i] << values[i] << "(" << element << ")" << verdict;
        }
        for (const int count : FullNameKangxiStrokes(name, surname)) kangxi.push_back(count);
        plain << " 三才" << talents.title << "(" << talents.record.jx << ") 评分" << score;
        ctx.print({{"name", name},
                   {"surname", surname},
                   {"kangxi_strokes", kangxi},
                   {"grids", numbers},
                   {"grid_elements", elements},
                   {"grid_verdicts", verdicts},
                   {"three_talents", talents.title},
                   {"three_talents_verdict", talents.record.jx},
                   {"score", score},
                   {"verdict", std::string(ClosingVerdict(score))}},
                  plain.str());
    });
}

int Report(CliContext& ctx) {
    const auto names = ctx.inputs();
    if (names.size() != 1) throw CliError{"请输入一个名字，例如 seldora-cli report 张三 --surname 张"};
    const std::string name = RemoveSpaces(names.front());
    const std::string surname = SurnameFor(ctx, name);
    if (!ComputeFiveGrids(name, surname).valid) throw CliError{kNotGridded + name};
    NameDatabase& db = ctx.database();
    const NumerologyTables tables(db);
    const std::string origin = SurnameOrigin(db, surname);
    // The report ends with the recommendation for the saved profile's baby, part by part, and where the
    // name comes from: a poetry name's own clauses, else its classical sources, as in the window.
    const std::string clauses = RecommendationSection(RecommendName(db, tables, name, surname, SavedFavourable(ctx))) +
                                NameSourceSection(db, name, surname);
    const WrittenScoreReport written =
        WriteScoreReport(tables, ctx.dataDir(), name, surname, origin, clauses);
    if (!written.written) throw CliError{"无法写入评分报告：" + ctx.dataDir().string()};
    ctx.print({{"name", name},
               {"surname", surname},
               {"score", written.score},
               {"full_report", written.fullPage.string()},
               {"brief_report", written.briefPage.string()},
               {"surname_origin", written.surnameOriginPage.string()}},
              written.fullPage.string() + "\n" + written.briefPage.string() + "\n" +
                  written.surnameOriginPage.string());
    return 0;
}


// Never refuses a name it can read: a name with reasons is answered like one without, only its verdict differs.
int Guard(CliContext& ctx) {
    return AnswerEachName(ctx, "guard 杨伟 --surname 杨", [&](const std::string& name) {
        if (name.empty() || !IsGbkHanziText(name)) throw CliError{"名字须为汉字：" + name};
        const std::string surname = SurnameFor(ctx, name);
        const std::vector<GuardReason> reasons = BadNameGuard::Shipped().reasons(name, surname);
        nlohmann::json list = nlohmann::json::array();
        for (const GuardReason& r : reasons)
            list.push_back({{"kind", std::string(GuardKindName(r.kind))}, {"text", r.text}, {"word", r.word}});
        ctx.print({{"name", name}, {"surname", surname}, {"ok", reasons.empty()}, {"reasons", list}},
                  name + "\t" + (reasons.empty() ? "可用" : "不雅\t" + GuardReasonsText(reasons)));
    });
}

int Source(CliContext& ctx) {
    return AnswerEachName(ctx, "source 李明月 --surname 李", [&](const std::string& name) {
        bool chinese = !name.empty();
        ForEachCodePoint(name, [&chinese](char32_t cp) { chinese = chinese && IsHanCodePoint(cp); });
        if (!chinese) throw CliError{"名字只能填写汉字：" + name};
        const std::string surname = SurnameFor(ctx, name);
        const size_t given = Utf8Length(name) - Utf8Length(surname);
        if (given < 1 || given > 3) throw CliError{"名字须有一到三个字在姓氏之后：" + name};
        nlohmann::json list = nlohmann::json::array();
        std::string plain = name;
        for (const VerseSource& s : ClassicalSourcesOf(ctx.database(), name, surname)) {
            list.push_back({{"dynasty", s.dynasty}, {"poet", s.poet}, {"title", s.title}, {"line", s.line},
                            {"marks", s.marks}});
            plain += "\t" + s.dynasty + "·" + s.poet + "《" + s.title + "》“" + s.line + "”";
        }
        ctx.print({{"name", name}, {"surname", surname}, {"sources", list}}, plain);
    });
}

int Tones(CliContext& ctx) {
    return AnswerEachName(ctx, "tones 李明华", [&](const std::string& name) {
        if (name.empty() || !IsGbkHanziText(name)) throw CliError{"名字须为汉字：" + name};
        const NameTones tones = NameTonesOf(name, SurnameFor(ctx, name));
        if (tones.tones.empty()) throw CliError{"名字中有读不出的字：" + name};
        ctx.print({{"tones", tones.tones}, {"pattern", tones.pattern}}, name + " " + tones.digits + " " + tones.pattern);
    });
}

} // namespace

void AddNumerologyCommands(std::vector<CliCommand>& commands) {
    commands.push_back({{"score"},
                        "score NAME... | -  [--surname 欧阳]   five grids, three talents and score of full names",
                        Score,
                        {"--surname"}});
    commands.push_back({{"tones"}, "tones NAME... | -  [--surname 欧阳]   tones of a name and their 平/仄", Tones,
                        {"--surname"}});
    commands.push_back({{"report"}, "report NAME [--surname 张]        write the score report pages", Report,
                        {"--surname"}});
    commands.push_back({{"guard"},
                        "guard NAME... | -  [--surname 欧阳]   what the bad-name guard holds against full names",
                        Guard,
                        {"--surname"}});
    commands.push_back({{"source"},
                        "source NAME... | -  [--surname 欧阳]  the classical verses that hold a name's characters",
                        Source,
                        {"--surname"}});
}

} // namespace seldora::cli
