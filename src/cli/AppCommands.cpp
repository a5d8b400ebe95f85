// seldora-cli init, profile show, profile save, initial-data, themes.
#include "cli/BirthArguments.h"
#include "cli/CliContext.h"
#include "cli/ConsoleDialogs.h"
#include "cli/ProfileOptions.h"
#include "core/app/DataFolder.h"
#include "core/app/ProfileSave.h"
#include "core/app/SettingsFile.h"
#include "core/app/Theme.h"
#include "core/db/NameDatabase.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
#include <sstream>

namespace seldora::cli {

namespace {

nlohmann::json ProfileJson(const BabyProfile& p) {
    std::string elements;
    for (int i = 0; i < 5; ++i)
        if (p.elements[i]) elements += kElements[i];
    return {{"surname", p.surname},
            {"length", p.nameLength},
            {"gender", p.gender()},
            {"birth", p.year + "-" + p.month + "-" + p.day + "T" + p.hour + ":" + p.minute},
            {"fixed_enabled", p.fixedEnabled},
            {"fixed_position", p.fixedPosition},
            {"fixed_character", p.fixedCharacter},
            {"elements", elements},
            {"auto_favourable", p.matchFavourable},
            {"rule23", p.rule23},
            {"birth_longitude", p.birthLongitude},
            {"birth_province", p.birthProvince},
            {"birth_city", p.birthCity},
            {"solar_time", p.solarTime}};
}

std::string ProfileText(const BabyProfile& p) {
    const nlohmann::json j = ProfileJson(p);
    std::ostringstream text;
    for (const auto& [key, value] : j.items())
        text << key << ": " << (value.is_string() ? value.get<std::string>() : JsonLine(value)) << "\n";
    std::string s = text.str();
    if (!s.empty()) s.pop_back();
    return s;
}

// The stored profile as page 1 holds it after loading: the surname's reaction locks and ticks its own
// elements, then the stored ticks are applied; design values where nothing is stored.
BabyProfile LoadedProfile(const std::filesystem::path& dataDir, const ProfileHooks& hooks) {
    BabyProfile profile;
    if (auto stored = ReadStoredProfile(dataDir / kSettingsFileName)) {
        ApplyStoredProfile(*stored, profile);
        const auto ticks = profile.elements;
        ApplySurnameElements(profile, profile.surname, hooks.charElement);
        profile.elements = ticks;
    }
    return profile;
}

// A switch given as --name or --no-name; neither keeps `value`.
void ApplySwitch(const CliContext& ctx, const std::string& name, bool& value) {
    const bool on = ctx.flag("--" + name), off = ctx.flag("--no-" + name);
    if (on && off) throw CliError{"--" + name + " 与 --no-" + name + " 不能同时使用"};
    if (on || off) value = on;
}

// --place names a place of the table and takes its longitude; --longitude alone forgets the place;
// --no-place forgets both.
void ApplyBirthplace(const CliContext& ctx, BabyProfile& p) {
    const auto place = ctx.option("--place"), longitude = ctx.option("--longitude");
    if (place && longitude) throw CliError{"--place 与 --longitude 不能同时使用"};
    if (ctx.flag("--no-place")) {
        if (place || longitude) throw CliError{std::string(place ? "--place" : "--longitude") + " 与 --no-place 不能同时使用"};
        p.birthLongitude.clear();
        p.birthProvince.clear();
        p.birthCity.clear();
    }
    if (longitude) {
        p.birthLongitude = *longitude; // checked with the rest of the profile
        p.birthProvince.clear();
        p.birthCity.clear();
    }
    if (place) {
        const Birthplace& chosen = PlaceOrRefuse(*place);
        p.birthLongitude = LongitudeText(chosen.longitude);
        p.birthProvince = chosen.province;
        p.birthCity = chosen.city;
    }
}

int Init(CliContext& ctx) {
    const auto& dir = ctx.dataDir();
    NameDatabase db;
    const auto database = dir / kDatabaseFileName;
    const bool opened = db.open(database);
    ctx.print({{"data_dir", dir.string()}, {"database", database.string()}, {"database_ok", opened}}, dir.string());
    if (!opened) ctx.err() << "数据库无法打开：" << database.string() << "\n";
    return opened ? 0 : 1;
}

int ProfileShow(CliContext& ctx) {
    const auto settings = ctx.dataDir() / kSettingsFileName;
    if (!SettingsFileProblem(settings).empty()) return 2; // dataDir() has said why
    if (!ReadStoredProfile(settings)) throw CliError{"尚未保存宝宝信息：" + settings.string()};
    const BabyProfile p = LoadedProfile(ctx.dataDir(), DefaultProfileHooks());
    ctx.print(ProfileJson(p), ProfileText(p));
    return 0;
}

// Exactly the window's save: what is not given keeps its stored value, the surname's own elements stay
// locked, and the notice and the refusal come in the window's order.
int ProfileSave(CliContext& ctx) {
    const auto& dir = ctx.dataDir();
    const ProfileHooks hooks = DefaultProfileHooks();
    BabyProfile p = LoadedProfile(dir, hooks);
    if (auto v = ctx.option("--surname")) p.surname = ApplySurnameElements(p, *v, hooks.charElement);
    if (auto v = ctx.option("--length")) p.nameLength = *v;
    if (auto v = ctx.option("--gender")) {
        if (*v != "男" && *v != "女") throw CliError{"性别应为 男 或 女"};
        p.boy = *v == "男";
    }
    if (auto v = ctx.option("--birth")) ApplyBirth(p, *v);
    if (ctx.flag("--no-fixed")) {
        if (ctx.option("--fixed")) throw CliError{"--fixed 与 --no-fixed 不能同时使用"};
        p.fixedEnabled = false;
    }
    if (auto v = ctx.option("--fixed")) ApplyFixed(p, *v);
    if (auto v = ctx.option("--elements")) ApplyElements(p, *v);
    ApplySwitch(ctx, "auto-favourable", p.matchFavourable);
    ApplySwitch(ctx, "rule23", p.rule23);
    ApplyBirthplace(ctx, p);
    ApplySwitch(ctx, "solar-time", p.solarTime);

    ConsoleDialogs dialogs(ctx.err());
    const ProfileSaveResult result = SaveProfile(p, dir, dialogs, hooks);
    if (result.refusal) return 2; // its message is already on standard error
    const auto settings = dir / kSettingsFileName;
    if (!result.saved) throw CliError{result.writeError};
    nlohmann::json j = ProfileJson(p);
    j["favourable"] = result.favourableText;
    j["settings_file"] = settings.string();
    ctx.print(j, "设置宝宝信息已完成：" + settings.string());
    return 0;
}

int InitialData(CliContext& ctx) {
    const auto& dir = ctx.dataDir();
    const auto settings = dir / kSettingsFileName;
    std::string why;
    if (!RequestInitialData(dir, &why))
        throw CliError{"无法写入设置文件：" + settings.string() + "（" + why + "），原来的设置文件保持不变"};
    ctx.print({{"settings_file", settings.string()}, {"initial_data", "是"}},
              "已设置：下次启动时用程序自带的数据重建数据库（生成的名字和自选列表清空），宝宝信息保留。");
    return 0;
}

int ThemeList(CliContext& ctx) {
    const auto& themes = Themes();
    for (size_t i = 0; i < themes.size(); ++i) {
        const auto pairs = ReadablePairs(themes[i]);
        const auto weakest = std::min_element(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) {
            return ContrastRatio(a.text, a.background) < ContrastRatio(b.text, b.background);
        });
        const double ratio = ContrastRatio(weakest->text, weakest->background);
        char plain[64];
        std::snprintf(plain, sizeof plain, "%.2f", ratio);
        ctx.print({{"index", i},
                   {"name", themes[i].name},
                   {"window", HexText(themes[i].window)},
                   {"min_contrast", std::round(ratio * 100) / 100},
                   {"weakest", weakest->what}},
                  std::to_string(i) + " " + themes[i].name + " " + HexText(themes[i].window) + " " + plain + " (" +
                      weakest->what + ")");
    }
    return 0;
}

} // namespace

void AddAppCommands(std::vector<CliCommand>& commands) {
    commands.push_back(OptionsOnly({{"init"}, "init                      prepare the data folder", Init}));
    commands.push_back(OptionsOnly(
        {{"profile", "show"}, "profile show              print the saved baby profile", ProfileShow}));
    commands.push_back(OptionsOnly(
        {{"profile", "save"},
         "profile save [--surname 张] [--length 三字] [--gender 男] [--birth 2014-01-01T01:01] "
         "[--fixed 2:玉 | --no-fixed] [--elements 金水] [--auto-favourable | --no-auto-favourable] "
         "[--rule23 | --no-rule23] [--place 省/市 | --longitude 87.6 | --no-place] [--solar-time | --no-solar-time]",
         ProfileSave,
         {"--surname", "--length", "--gender", "--birth", "--fixed", "--elements", "--longitude", "--place"},
         {"--auto-favourable", "--no-auto-favourable", "--rule23", "--no-rule23", "--no-fixed", "--no-place",
          "--solar-time", "--no-solar-time"}}));
    commands.push_back(
        OptionsOnly({{"initial-data"},
                     "initial-data              rebuild the database at the next start, keeping the profile",
                     InitialData}));
    commands.push_back(
        OptionsOnly({{"themes"},
                     "themes                    list the colour themes and their weakest text contrast",
                     ThemeList}));
}

} // namespace seldora::cli
