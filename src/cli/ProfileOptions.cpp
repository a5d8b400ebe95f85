#include "cli/ProfileOptions.h"

#include "cli/CliContext.h"
#include "core/app/DataFolder.h"
#include "core/app/ProfileSave.h"
#include "core/app/SettingsFile.h"
#include "core/calendar/FavourableElement.h"
#include "core/text/Utf8.h"

#include <regex>

namespace seldora::cli {

void ApplyBirth(BabyProfile& p, const std::string& text) {
    static const std::regex pattern(R"((\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}))");
    std::smatch m;
    if (!std::regex_match(text, m, pattern)) throw CliError{"出生时间的格式应为 YYYY-MM-DDTHH:MM：" + text};
    p.year = m[1];
    p.month = m[2];
    p.day = m[3];
    p.hour = m[4];
    p.minute = m[5];
}

void ApplyFixed(BabyProfile& p, const std::string& text) {
    auto colon = text.find(':');
    if (colon == std::string::npos) throw CliError{"--fixed 的格式应为 位置:汉字，例如 2:玉"};
    p.fixedEnabled = true;
    p.fixedPosition = text.substr(0, colon);
    p.fixedCharacter = text.substr(colon + 1);
}

void ApplyElements(BabyProfile& p, const std::string& text) {
    for (const std::string& c : Utf8Characters(RemoveSpaces(text)))
        if (ElementIndex(c) < 0) throw CliError{"--elements 只能包含 金木水火土：" + text};
    for (int i = 0; i < 5; ++i)
        if (!p.elementLocked[i]) p.elements[i] = text.find(kElements[i]) != std::string::npos;
}

namespace {

// The gender of --gender, else of the saved profile: a run never guesses whose names it makes.
std::string GenderFor(CliContext& ctx) {
    if (auto gender = ctx.option("--gender")) return *gender;
    const auto stored = ReadStoredProfile(ctx.dataDir() / kSettingsFileName);
    if (stored && !stored->gender.empty()) return stored->gender;
    throw CliError{"请用 --gender 男|女 给出宝宝的性别（尚未保存宝宝信息）"};
}

} // namespace

// The profile of the options, refused where the window's save refuses it (without writing anything).
BabyProfile RunProfileFrom(CliContext& ctx) {
    BabyProfile p;
    const ProfileHooks hooks = DefaultProfileHooks();
    p.surname = ApplySurnameElements(p, ctx.option("--surname").value_or(""), hooks.charElement);
    if (auto length = ctx.option("--length")) p.nameLength = *length;
    if (auto fixed = ctx.option("--fixed")) ApplyFixed(p, *fixed);
    if (auto elements = ctx.option("--elements")) ApplyElements(p, *elements);
    auto refusal = CheckProfileChoices(p);
    p.surname = RemoveSpaces(p.surname);
    p.fixedCharacter = RemoveSpaces(p.fixedCharacter);
    if (!refusal) refusal = CheckProfileFields(p);
    if (!refusal) refusal = CheckElementCount(p);
    if (refusal) throw CliError{refusal->message};
    const std::string gender = GenderFor(ctx);
    if (gender != "男" && gender != "女") throw CliError{"性别应为 男 或 女"};
    p.boy = gender == "男";
    return p;
}

std::string SavedFavourable(CliContext& ctx, bool* saved) {
    BabyProfile profile;
    const auto stored = ReadStoredProfile(ctx.dataDir() / kSettingsFileName);
    if (stored) ApplyStoredProfile(*stored, profile);
    if (saved) *saved = stored.has_value();
    return FavourableElementOfBirth(profile);
}

} // namespace seldora::cli
