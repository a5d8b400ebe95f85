#include "core/app/SettingsFile.h"

#include "core/app/DataFolder.h"
#include "core/app/Files.h"
#include "core/app/IniFile.h"
#include "core/text/Utf8.h"

#include <system_error>

namespace seldora {

namespace {
const char* YesNo(bool on) { return on ? "是" : "否"; }
} // namespace

std::optional<StoredProfile> ReadStoredProfile(const std::filesystem::path& settingsFile) {
    std::error_code ec;
    if (!std::filesystem::exists(settingsFile, ec)) return std::nullopt;
    IniFile ini;
    if (!ini.load(settingsFile)) return std::nullopt;
    auto get = [&](const char* key) { return ini.value(kProfileSection, key); };
    StoredProfile s;
    s.surname = get("姓氏");
    s.nameLength = get("几个字");
    s.gender = get("性别");
    s.year = get("年");
    s.month = get("月");
    s.day = get("日");
    s.hour = get("时");
    s.minute = get("分");
    s.fixedEnabled = get("是否自定义");
    s.fixedPosition = get("限定第几个字");
    s.fixedCharacter = get("限定字");
    for (int i = 0; i < 5; ++i) s.elements[i] = get(kElements[i]);
    s.matchFavourable = get("自动匹配喜用神");
    s.rule23 = get("农历23时处理");
    s.birthLongitude = get("出生地经度");
    s.solarTime = get("按真太阳时排盘");
    s.birthProvince = get("出生省份");
    s.birthCity = get("出生城市");
    return s;
}

std::string SettingsFileProblem(const std::filesystem::path& settingsFile) {
    std::error_code ec;
    if (!std::filesystem::exists(settingsFile, ec) || ReadFileBytes(settingsFile)) return {};
    return "设置文件无法读取：" + settingsFile.string() + "（宝宝信息暂用默认值）";
}

void ApplyStoredProfile(const StoredProfile& s, BabyProfile& p) {
    p.surname = s.surname;
    if (NameLengthCount(s.nameLength) != 0) p.nameLength = s.nameLength;
    p.year = s.year;
    p.month = s.month;
    p.day = s.day;
    p.hour = s.hour;
    p.minute = s.minute;
    p.fixedEnabled = s.fixedEnabled == "是";
    if (s.fixedPosition == "2" || s.fixedPosition == "3" || s.fixedPosition == "4") p.fixedPosition = s.fixedPosition;
    p.fixedCharacter = s.fixedCharacter;
    for (int i = 0; i < 5; ++i) p.elements[i] = s.elements[i] == "是";
    p.matchFavourable = s.matchFavourable == "是";
    p.rule23 = s.rule23 == "是";
    p.boy = s.gender == "男";
    p.birthLongitude = s.birthLongitude;
    p.solarTime = s.solarTime == "是";
    p.birthProvince = s.birthProvince;
    p.birthCity = s.birthCity;
}

bool WriteProfile(const std::filesystem::path& settingsFile, const BabyProfile& p, std::string* error) {
    IniFile ini;
    std::error_code ec;
    if (!ini.load(settingsFile) && std::filesystem::exists(settingsFile, ec)) {
        if (error) *error = "设置文件无法读出，未改写";
        return false;
    }
    auto set = [&](const char* key, const std::string& value) { ini.setValue(kProfileSection, key, value); };
    set("姓氏", RemoveSpaces(p.surname));
    set("几个字", p.nameLength);
    set("性别", p.gender());
    set("年", p.year);
    set("月", p.month);
    set("日", p.day);
    set("时", p.hour);
    set("分", p.minute);
    set("是否自定义", YesNo(p.fixedEnabled));
    set("限定第几个字", p.fixedPosition);
    set("限定字", RemoveSpaces(p.fixedCharacter));
    for (int i = 0; i < 5; ++i) set(kElements[i], YesNo(p.elements[i]));
    set("自动匹配喜用神", YesNo(p.matchFavourable));
    set("农历23时处理", YesNo(p.rule23));
    set("出生地经度", p.birthLongitude);
    set("按真太阳时排盘", YesNo(p.solarTime));
    set("出生省份", p.birthProvince);
    set("出生城市", p.birthCity);
    if (ini.save(settingsFile, &ec)) return true;
    if (error) *error = FileErrorText(ec);
    return false;
}

} // namespace seldora
