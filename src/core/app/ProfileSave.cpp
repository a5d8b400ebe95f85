#include "core/app/ProfileSave.h"

#include "core/app/DataFolder.h"
#include "core/app/SettingsFile.h"
#include "core/calendar/BirthMoment.h"
#include "core/calendar/Birthplaces.h"
#include "core/calendar/DateTime.h"
#include "core/chars/Strokes.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"

namespace seldora {

namespace {

// Whether `text` is a number of exactly `digits` digits from `low` to `high`, as the date lists write them.
bool IsListedNumber(const std::string& text, size_t digits, int low, int high) {
    if (text.size() != digits) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    const int value = std::stoi(text);
    return value >= low && value <= high;
}

// The first character of the text that has no Kangxi stroke count (〇), "" when every one has.
std::string CharacterWithoutStrokes(std::string_view text) {
    for (const std::string& c : Utf8Characters(text))
        if (KangxiStrokes(c) == 0) return c;
    return "";
}

} // namespace

std::optional<ProfileRefusal> CheckProfileChoices(const BabyProfile& p) {
    if (HasControlCharacter(p.surname)) return ProfileRefusal{"姓氏不能包含换行等控制字符", ProfileField::Surname};
    if (HasControlCharacter(p.fixedCharacter))
        return ProfileRefusal{"限定字不能包含换行等控制字符", ProfileField::FixedCharacter};
    if (std::string problem = LongitudeProblem(p.birthLongitude, p.solarTime); !problem.empty())
        return ProfileRefusal{std::move(problem), ProfileField::BirthPlace};
    if ((!p.birthProvince.empty() || !p.birthCity.empty()) && !BirthplaceByNames(p.birthProvince, p.birthCity))
        return ProfileRefusal{"出生地不在地名表中：" + p.birthProvince + "/" + p.birthCity, ProfileField::BirthPlace};
    if (NameLengthCount(p.nameLength) == 0)
        return ProfileRefusal{"名字总长应为 二字、三字 或 四字", ProfileField::NameLength};
    if (p.fixedPosition != "2" && p.fixedPosition != "3" && p.fixedPosition != "4")
        return ProfileRefusal{"限定的位置应为第 2、3 或 4 个字", ProfileField::FixedPosition};
    if (!IsListedNumber(p.year, 4, 1970, 2060))
        return ProfileRefusal{"出生年份应为 1970 到 2060：" + p.year, ProfileField::BirthDate};
    if (!IsListedNumber(p.month, 2, 1, 12))
        return ProfileRefusal{"出生月份应为 01 到 12：" + p.month, ProfileField::BirthDate};
    if (!IsListedNumber(p.day, 2, 1, 31))
        return ProfileRefusal{"出生日应为 01 到 31：" + p.day, ProfileField::BirthDate};
    if (!IsListedNumber(p.hour, 2, 0, 23))
        return ProfileRefusal{"出生时应为 00 到 23：" + p.hour, ProfileField::BirthDate};
    if (!IsListedNumber(p.minute, 2, 0, 59))
        return ProfileRefusal{"出生分应为 00 到 59：" + p.minute, ProfileField::BirthDate};
    return std::nullopt;
}

std::optional<ProfileRefusal> CheckNameCharacters(const BabyProfile& p) {
    const int surnameBytes = GbkLength(p.surname);
    if (surnameBytes > 4) return ProfileRefusal{"姓氏不能超过3个字", ProfileField::Surname};
    if (surnameBytes < 2) return ProfileRefusal{"请输入姓氏", ProfileField::Surname};
    // Strokes, elements and grids exist only for the Chinese characters GBK holds.
    if (!IsGbkHanziText(p.surname)) return ProfileRefusal{"姓氏只能填写汉字", ProfileField::Surname};
    if (const std::string c = CharacterWithoutStrokes(p.surname); !c.empty())
        return ProfileRefusal{"“" + c + "”没有康熙笔画数，不能用作姓氏", ProfileField::Surname};
    if (p.fixedEnabled && (GbkLength(p.fixedCharacter) != 2 || !IsGbkHanziText(p.fixedCharacter)))
        return ProfileRefusal{"勾选自定义某字时，请输入一个汉字", ProfileField::FixedCharacter};
    if (p.fixedEnabled && KangxiStrokes(p.fixedCharacter) == 0)
        return ProfileRefusal{"“" + p.fixedCharacter + "”没有康熙笔画数，不能用于取名",
                              ProfileField::FixedCharacter};
    return std::nullopt;
}

std::optional<ProfileRefusal> CheckProfileFields(const BabyProfile& p) {
    if (auto refusal = CheckNameCharacters(p)) return refusal;
    const bool compound = GbkLength(p.surname) == 4;
    if (p.nameLength == "二字" && compound)
        return ProfileRefusal{"复姓不可选择总长为两个字的名字", ProfileField::NameLength};
    if (p.nameLength == "二字" && p.fixedEnabled && (p.fixedPosition == "3" || p.fixedPosition == "4"))
        return ProfileRefusal{"名字总长为二字时，不可自定义第3或第4个字", ProfileField::FixedPosition};
    if (compound && p.nameLength == "四字" && p.fixedEnabled && p.fixedPosition == "4")
        return ProfileRefusal{"复姓取四字名字时，不可指定名字的第四个字", ProfileField::FixedPosition};
    if (compound && p.fixedEnabled && p.fixedPosition == "2")
        return ProfileRefusal{"复姓时，不可指定名字的第2个字", ProfileField::FixedPosition};
    // The day list offers 31 days in every month; a day the month does not have would be computed as one
    // of the next month.
    if (!IsRealDate(LeadingInteger(p.year), LeadingInteger(p.month), LeadingInteger(p.day)))
        return ProfileRefusal{"出生日期不存在：" + p.year + "年" + p.month + "月" + p.day + "日，请重新选择",
                              ProfileField::BirthDate};
    if (std::string problem = BirthTimeOf(p).problem; !problem.empty())
        return ProfileRefusal{std::move(problem), ProfileField::BirthDate};
    return std::nullopt;
}

std::optional<ProfileRefusal> CheckElementCount(const BabyProfile& p) {
    int ticked = 0;
    for (bool on : p.elements) ticked += on ? 1 : 0;
    if (ticked > NameLengthCount(p.nameLength))
        return ProfileRefusal{"可包含五行个数超过名字总个数，请重新选择！", ProfileField::None};
    return std::nullopt;
}

void MatchFavourableElements(BabyProfile& p, const std::string& favourableText) {
    for (int i = 0; i < 5; ++i)
        if (!p.elementLocked[i]) p.elements[i] = false;
    for (int i = 0; i < 5; ++i)
        if (favourableText.find(kElements[i]) != std::string::npos) p.elements[i] = true;
}

std::string ApplySurnameElements(BabyProfile& p, const std::string& surnameText,
                                 const std::function<std::string(const std::string&)>& charElement) {
    const std::string trimmed = RemoveSpaces(surnameText);
    const int bytes = GbkLength(trimmed);
    if (bytes != 2 && bytes != 4 && bytes >= 2) return surnameText;
    p.elements.fill(false);
    p.elementLocked.fill(false);
    if (bytes < 2) return trimmed;
    for (const std::string& c : Utf8Characters(trimmed)) {
        const int i = ElementIndex(charElement(c));
        if (i < 0) continue;
        p.elements[i] = true;
        p.elementLocked[i] = true;
    }
    return bytes == 4 ? trimmed : surnameText;
}

ProfileSaveResult SaveProfile(BabyProfile& p, const std::filesystem::path& dataDir, Dialogs& dialogs,
                              const ProfileHooks& hooks) {
    ProfileSaveResult result;
    auto refuse = [&](ProfileRefusal refusal) {
        dialogs.message(refusal.message);
        result.refusal = std::move(refusal);
        return result;
    };
    if (auto refusal = CheckProfileChoices(p)) return refuse(*refusal);
    p.surname = RemoveSpaces(p.surname);
    p.fixedCharacter = RemoveSpaces(p.fixedCharacter);
    if (auto refusal = CheckProfileFields(p)) return refuse(*refusal);

    result.favourableText = hooks.favourableElement ? RemoveSpaces(hooks.favourableElement(p)) : std::string{};
    if (p.matchFavourable) MatchFavourableElements(p, result.favourableText);

    bool tickedUnlocked = false;
    for (int i = 0; i < 5; ++i) tickedUnlocked |= p.elements[i] && !p.elementLocked[i];
    if (tickedUnlocked || p.matchFavourable) dialogs.message(kSlowGenerationNotice);
    if (auto refusal = CheckElementCount(p)) return refuse(*refusal);

    if (dataDir.empty()) {
        result.writeError = "宝宝信息没有保存：没有可用的数据文件夹。请检查数据文件夹的权限和磁盘空间，或用 "
                            "--data-root 指定一个可写的文件夹，然后重新启动本软件。";
        return result;
    }
    const std::filesystem::path settings = dataDir / kSettingsFileName;
    const auto stored = ReadStoredProfile(settings);
    result.surnameChanged = !stored || stored->surname != p.surname;

    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    std::string why;
    result.saved = WriteProfile(settings, p, &why);
    if (!result.saved)
        result.writeError = "宝宝信息没有保存。无法写入设置文件：" + settings.string() + "（" + why +
                            "），原来的设置文件保持不变。请腾出磁盘空间或检查文件夹权限后再保存。";
    return result;
}

} // namespace seldora
