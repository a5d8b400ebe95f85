// seldora-cli lookup KIND …: the online lookups and the online bazi query from the command line.
#include "cli/CliContext.h"
#include "core/app/BabyProfile.h"
#include "core/app/DataFolder.h"
#include "core/app/Files.h"
#include "core/app/SettingsFile.h"
#include "core/divination/LookupSession.h"
#include "core/divination/OnlineLookups.h"
#include "core/divination/StarSigns.h"
#include "core/divination/ZodiacYears.h"
#include "core/numerology/NumerologyTables.h"
#include "core/text/Gbk.h"

#include <algorithm>

namespace seldora::cli {

namespace {

const std::vector<std::string> kSignChoices(kMatchStarSigns.begin(), kMatchStarSigns.end());
const std::vector<std::string> kAnimalChoices(kZodiacAnimals.begin(), kZodiacAnimals.end());
const std::vector<std::string> kBloodChoices(kBloodTypes.begin(), kBloodTypes.end());

std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : " ") + item;
    return text;
}

const std::string& OneOf(const std::string& value, const std::vector<std::string>& allowed, const char* what) {
    if (std::find(allowed.begin(), allowed.end(), value) == allowed.end())
        throw CliError{std::string(what) + "应为 " + Joined(allowed) + " 之一：" + value};
    return value;
}

void ExpectPositionals(CliContext& ctx, size_t count, const std::string& usage) {
    if (ctx.positional().size() != count) throw CliError{"用法：lookup " + usage};
}

// The session for this call: "services.ini" of the data folder, or --services for every service.
LookupSession OpenSession(CliContext& ctx) {
    ServicesConfig config = LoadServicesConfig(ctx.dataDir());
    for (const std::string& problem : config.problems)
        ctx.err() << problem << "\n";
    if (const auto address = ctx.option("--services")) {
        std::string base = *address;
        if (!base.starts_with("http://") && !base.starts_with("https://"))
            throw CliError{"--services 应为 http:// 或 https:// 开头的地址：" + base};
        while (base.ends_with("/")) base.pop_back();
        config.bases.fill(base);
    }
    return LookupSession(std::move(config), StandInProgramBesideSelf());
}

std::string Ask(LookupSession& session, const LookupRequest& request) {
    LookupAnswer answer = session.post(request);
    if (!answer.answered) throw CliError{"服务没有回答（" + session.base(request.service) + request.path + "）：" + answer.error};
    return answer.text;
}

// Prints {"request": body, "texts": {...}}, or the texts one per line.
int PrintTexts(CliContext& ctx, const std::string& body, const std::vector<std::pair<std::string, std::string>>& texts) {
    nlohmann::json object = nlohmann::json::object();
    std::string plain;
    for (const auto& [name, text] : texts) {
        object[name] = text;
        std::string lines;
        for (size_t i = 0; i < text.size(); ++i)
            if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lines.push_back(text[i]);
        plain += (plain.empty() ? "" : "\n") + lines;
    }
    ctx.print({{"request", body}, {"texts", object}}, plain);
    return 0;
}

int Horoscope(CliContext& ctx) {
    ExpectPositionals(ctx, 2, "horoscope 星座(Aries 或 白羊座) today|tomorrow|week|month|year|love");
    const std::string& signText = ctx.positional()[0];
    std::string english;
    for (const StarSign& sign : StarSigns())
        if (signText == sign.english || signText == sign.name) english = sign.english;
    for (size_t i = 0; i < kSignChoices.size() && english.empty(); ++i)
        if (signText == kSignChoices[i]) english = StarSigns()[i].english;
    if (english.empty()) throw CliError{"星座应为英文名（Aries …）或 " + Joined(kSignChoices) + " 之一：" + signText};
    const auto period = HoroscopePeriodOf(ctx.positional()[1]);
    if (!period) throw CliError{"时段应为 today tomorrow week month year love 之一：" + ctx.positional()[1]};
    LookupSession session = OpenSession(ctx);
    const std::string path = HoroscopePath(english, *period);
    const LookupAnswer answer = session.get(Service::Horoscope, path);
    if (!answer.answered) throw CliError{"服务没有回答（" + session.base(Service::Horoscope) + path + "）：" + answer.error};
    const std::string page = HoroscopePage(answer.text, session.base(Service::Horoscope), *period);
    WriteFileAtomically(ctx.dataDir() / kHoroscopeFileName, ToGbk(page));
    return PrintTexts(ctx, "", {{kHoroscopeFileName, page}});
}

int MatchStars(CliContext& ctx) {
    ExpectPositionals(ctx, 2, "match-stars 星座 星座");
    const LookupRequest request = StarMatchRequest(OneOf(ctx.positional()[0], kSignChoices, "星座"),
                                                   OneOf(ctx.positional()[1], kSignChoices, "星座"));
    LookupSession session = OpenSession(ctx);
    const StarMatchTexts texts = CutStarMatch(Ask(session, request));
    return PrintTexts(ctx, request.body,
                      {{"标签星座配对结果", texts.result}, {"标签星座配对结果1", texts.result1}, {"编辑框星座配对结果", texts.detail}});
}

int MatchZodiac(CliContext& ctx) {
    ExpectPositionals(ctx, 2, "match-zodiac 生肖 生肖");
    const LookupRequest request =
        ZodiacMatchRequest(OneOf(ctx.positional()[0], kAnimalChoices, "生肖"), OneOf(ctx.positional()[1], kAnimalChoices, "生肖"));
    LookupSession session = OpenSession(ctx);
    return PrintTexts(ctx, request.body, {{"编辑框生肖查看", CutZodiacMatch(Ask(session, request))}});
}

int MatchBlood(CliContext& ctx) {
    ExpectPositionals(ctx, 2, "match-blood 血型 血型");
    const LookupRequest request = BloodMatchRequest(OneOf(ctx.positional()[0], kBloodChoices, "血型"),
                                                    OneOf(ctx.positional()[1], kBloodChoices, "血型"));
    LookupSession session = OpenSession(ctx);
    return PrintTexts(ctx, request.body, {{"编辑框血型配对", CutBloodMatch(Ask(session, request))}});
}

int Fingerprint(CliContext& ctx) {
    ExpectPositionals(ctx, 1, "fingerprint 指纹代码(如 xoxox)");
    const std::string& code = ctx.positional()[0];
    if (!FingerprintCodeAccepted(code)) throw CliError{kFingerprintCodeError};
    const LookupRequest request = FingerprintRequest(code);
    LookupSession session = OpenSession(ctx);
    return PrintTexts(ctx, request.body, {{"标签指纹代码", code}, {"标签性格解析", CutFingerprint(Ask(session, request))}});
}

int NumberCommand(CliContext& ctx) {
    ExpectPositionals(ctx, 1, "number 号码 [--kind QQ号|手机号|其它号码]");
    const std::string& number = ctx.positional()[0];
    NumberKind kind = NumberKind::None;
    if (const auto kindText = ctx.option("--kind")) {
        const auto parsed = NumberKindOf(*kindText);
        if (!parsed) throw CliError{"--kind 应为 QQ号 手机号 其它号码 之一：" + *kindText};
        kind = *parsed;
    }
    if (const auto error = NumberInputError(number, kind)) throw CliError{*error};
    const LookupRequest request = NumberRequest(number, kind);
    LookupSession session = OpenSession(ctx);
    const auto texts = CutNumberAnalysis(Ask(session, request));
    return PrintTexts(ctx, request.body,
                      {{"编辑框分析号码结果", texts[0]}, {"编辑框分析号码结果1", texts[1]}, {"编辑框分析号码结果2", texts[2]}});
}

int BoyOrGirl(CliContext& ctx) {
    ExpectPositionals(ctx, 2, "boy-or-girl 岁数 月 [--name 名字]");
    const LookupRequest request =
        BoyOrGirlRequest(ctx.option("--name").value_or(""), ctx.positional()[0], ctx.positional()[1]);
    LookupSession session = OpenSession(ctx);
    return PrintTexts(ctx, request.body, {{"编辑框生男生女查询结果", CutBoyOrGirl(Ask(session, request))}});
}

int Bazi(CliContext& ctx) {
    ExpectPositionals(ctx, 0, "bazi --surname 姓 --given 名 [--gender 男|女] [--year 2015] [--month 01] [--day 01] "
                              "[--hour 01] [--minute 01] [--once]");
    BaziQuery query;
    query.surname = ctx.option("--surname").value_or("");
    query.given = ctx.option("--given").value_or("");
    query.gender = OneOf(ctx.option("--gender").value_or("男"), {"男", "女"}, "性别");
    const std::pair<const char*, std::string*> fields[] = {{"--year", &query.year}, {"--month", &query.month},
                                                           {"--day", &query.day},   {"--hour", &query.hour},
                                                           {"--minute", &query.minute}};
    for (const auto& [option, field] : fields)
        if (const auto value = ctx.option(option)) *field = *value;
    if (const auto error = CheckBaziQuery(query)) throw CliError{error->message};
    const BaziButton button = ctx.flag("--once") ? BaziButton::Once : BaziButton::Twice;
    const LookupRequest request = BaziRequest(query);
    LookupSession session = OpenSession(ctx);
    if (button == BaziButton::Twice) Ask(session, request); // the first answer only opens the session
    const std::string answer = Ask(session, request);
    BabyProfile saved;
    if (auto stored = ReadStoredProfile(ctx.dataDir() / kSettingsFileName)) ApplyStoredProfile(*stored, saved);
    const NumerologyTables tables(ctx.database());
    const std::string page = BaziPage(answer, button, BaziQueryScore(tables, query, saved.surname));
    WriteFileAtomically(ctx.dataDir() / kBaziFileName, ToGbk(page));
    return PrintTexts(ctx, request.body, {{kBaziFileName, page}});
}

} // namespace

void AddLookupCommands(std::vector<CliCommand>& commands) {
    const std::string s = "--services";
    commands.push_back({{"lookup", "horoscope"},
                        "lookup horoscope Aries today|tomorrow|week|month|year|love   horoscope page (jryc.htm)",
                        Horoscope, {s}});
    commands.push_back({{"lookup", "match-stars"}, "lookup match-stars 白羊座 金牛座   star-sign matching", MatchStars, {s}});
    commands.push_back({{"lookup", "match-zodiac"}, "lookup match-zodiac 鼠 牛   zodiac matching", MatchZodiac, {s}});
    commands.push_back({{"lookup", "match-blood"}, "lookup match-blood A O   blood-type matching", MatchBlood, {s}});
    commands.push_back({{"lookup", "fingerprint"}, "lookup fingerprint xoxox   fingerprint reading", Fingerprint, {s}});
    commands.push_back({{"lookup", "number"}, "lookup number 13800138000 [--kind QQ号|手机号|其它号码]   number analysis",
                        NumberCommand, {s, "--kind"}});
    commands.push_back({{"lookup", "boy-or-girl"}, "lookup boy-or-girl 25 3 [--name 名字]   boy-or-girl prediction",
                        BoyOrGirl, {s, "--name"}});
    commands.push_back({{"lookup", "bazi"},
                        "lookup bazi --surname 张 --given 三 [--gender 男] [--year 2015 --month 01 --day 01 --hour 01 "
                        "--minute 01] [--once]   online bazi query (scbz.htm)",
                        Bazi, {s, "--surname", "--given", "--gender", "--year", "--month", "--day", "--hour", "--minute"},
                        {"--once"}});
}

} // namespace seldora::cli
