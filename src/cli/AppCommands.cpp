// seldora-cli init, profile show, profile save, initial-data, themes.
#include "cli/CliContext.h"
#include "cli/ConsoleDialogs.h"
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
            {"rule23", p.rule23}};
}

std::string ProfileText(const BabyProfile& p) {
    const nlohmann::json j = ProfileJson(p);
    std::ostringstream text;
    for (const auto& [key, value] : j.items())
        text << key << ": " << (value.is_string() ? value.get<std::string>() : value.dump()) << "\n";
    std::string s = text.str();
    if (!s.empty()) s.pop_back();
    return s;
}

BabyProfile StoredOrDefaultProfile(const std::filesystem::path& dataDir) {
    BabyProfile profile;
    if (auto stored = ReadStoredProfile(dataDir / kSettingsFileName)) ApplyStoredProfile(*stored, profile);
    return profile;
}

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

int Init(CliContext& ctx) {
    const auto& dir = ctx.dataDir();
    NameDatabase db;
    const bool opened = db.open(dir / kDatabaseFileName);
    ctx.print({{"data_dir", dir.string()}, {"database", (dir / kDatabaseFileName).string()}, {"database_ok", opened}},
              dir.string());
    return opened ? 0 : 1;
}

int ProfileShow(CliContext& ctx) {
    const auto settings = ctx.dataDir() / kSettingsFileName;
    if (!ReadStoredProfile(settings)) throw CliError{"尚未保存宝宝信息：" + settings.string()};
    const BabyProfile p = StoredOrDefaultProfile(ctx.dataDir());
    ctx.print(ProfileJson(p), ProfileText(p));
    return 0;
}

int ProfileSave(CliContext& ctx) {
    const auto& dir = ctx.dataDir();
    BabyProfile p = StoredOrDefaultProfile(dir);
    const ProfileHooks hooks = DefaultProfileHooks();
    if (auto v = ctx.option("--surname")) p.surname = ApplySurnameElements(p, *v, hooks.charElement);
    if (auto v = ctx.option("--length")) p.nameLength = *v;
    if (auto v = ctx.option("--gender")) {
        if (*v != "男" && *v != "女") throw CliError{"性别应为 男 或 女"};
        p.boy = *v == "男";
    }
    if (auto v = ctx.option("--birth")) ApplyBirth(p, *v);
    if (auto v = ctx.option("--fixed")) ApplyFixed(p, *v);
    if (auto v = ctx.option("--elements")) {
        for (int i = 0; i < 5; ++i)
            if (!p.elementLocked[i]) p.elements[i] = v->find(kElements[i]) != std::string::npos;
    }
    p.matchFavourable = ctx.flag("--auto-favourable");
    p.rule23 = ctx.flag("--rule23");

    std::ostringstream messages;
    ConsoleDialogs dialogs(messages);
    const ProfileSaveResult result = SaveProfile(p, dir, dialogs, hooks);
    if (result.refusal) throw CliError{result.refusal->message};
    ctx.err() << messages.str();
    if (!result.saved) throw CliError{"无法写入设置文件：" + (dir / kSettingsFileName).string()};
    nlohmann::json j = ProfileJson(p);
    j["favourable"] = result.favourableText;
    j["settings_file"] = (dir / kSettingsFileName).string();
    ctx.print(j, "设置宝宝信息已完成：" + (dir / kSettingsFileName).string());
    return 0;
}

int InitialData(CliContext& ctx) {
    const auto& dir = ctx.dataDir();
    const auto settings = dir / kSettingsFileName;
    if (!RequestInitialData(dir)) throw CliError{"无法写入设置文件：" + settings.string()};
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
    commands.push_back({{"init"}, "init                      prepare the data folder", Init});
    commands.push_back({{"profile", "show"}, "profile show              print the saved baby profile", ProfileShow});
    commands.push_back({{"profile", "save"},
                        "profile save --surname 张 --length 三字 --gender 男 --birth 2014-01-01T01:01 "
                        "[--fixed 2:玉] [--elements 金水] [--auto-favourable] [--rule23]",
                        ProfileSave,
                        {"--surname", "--length", "--gender", "--birth", "--fixed", "--elements"},
                        {"--auto-favourable", "--rule23"}});
    commands.push_back({{"initial-data"}, "initial-data              rebuild the database at the next start, keeping the profile",
                        InitialData});
    commands.push_back({{"themes"}, "themes                    list the colour themes and their weakest text contrast",
                        ThemeList});
}

} // namespace seldora::cli
