#include "core/app/DataFolder.h"
#include "core/app/IniFile.h"
#include "core/app/ProfileSave.h"
#include "core/app/SettingsFile.h"
#include "core/app/Files.h"
#include "core/text/Gbk.h"
#include "support/FakeDialogs.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace seldora;

namespace {

ProfileHooks TestHooks(std::string favourable = {}) {
    ProfileHooks hooks;
    hooks.charElement = [](const std::string& c) -> std::string {
        if (c == "金") return "金";
        if (c == "张") return "火";
        if (c == "欧") return "土";
        if (c == "阳") return "土";
        if (c == "司") return "金";
        if (c == "马") return "火";
        return "";
    };
    hooks.favourableElement = [favourable](const BabyProfile&) { return favourable; };
    return hooks;
}

BabyProfile Valid() {
    BabyProfile p;
    p.surname = "张";
    return p;
}

} // namespace

struct RefusalCase {
    const char* label;
    std::function<void(BabyProfile&)> edit;
    const char* message; // nullptr: accepted
    ProfileField focus;
};

TEST(ProfileSave, EachCheckRefusesWithItsMessageAndFocus) {
    const std::vector<RefusalCase> cases = {
        {"three-character surname", [](BabyProfile& p) { p.surname = "欧阳明"; }, "姓氏不能超过3个字",
         ProfileField::Surname},
        {"empty surname", [](BabyProfile& p) { p.surname = ""; }, "请输入姓氏", ProfileField::Surname},
        {"one-byte surname", [](BabyProfile& p) { p.surname = "z"; }, "请输入姓氏", ProfileField::Surname},
        {"spaces only", [](BabyProfile& p) { p.surname = "  "; }, "请输入姓氏", ProfileField::Surname},
        {"fixed, two characters",
         [](BabyProfile& p) {
             p.fixedEnabled = true;
             p.fixedCharacter = "玉兰";
         },
         "勾选自定义某字时，请输入一个汉字", ProfileField::FixedCharacter},
        {"fixed, empty",
         [](BabyProfile& p) {
             p.fixedEnabled = true;
             p.fixedCharacter = " ";
         },
         "勾选自定义某字时，请输入一个汉字", ProfileField::FixedCharacter},
        {"fixed off ignores the character", [](BabyProfile& p) { p.fixedCharacter = "玉兰"; }, nullptr,
         ProfileField::None},
        {"compound surname, two characters",
         [](BabyProfile& p) {
             p.surname = "欧阳";
             p.nameLength = "二字";
         },
         "复姓不可选择总长为两个字的名字", ProfileField::NameLength},
        {"compound surname, three characters", [](BabyProfile& p) { p.surname = "欧阳"; }, nullptr,
         ProfileField::None},
        {"two characters, fixed third",
         [](BabyProfile& p) {
             p.nameLength = "二字";
             p.fixedEnabled = true;
             p.fixedPosition = "3";
         },
         "名字总长为二字时，不可自定义第3或第4个字", ProfileField::FixedPosition},
        {"two characters, fixed fourth",
         [](BabyProfile& p) {
             p.nameLength = "二字";
             p.fixedEnabled = true;
             p.fixedPosition = "4";
         },
         "名字总长为二字时，不可自定义第3或第4个字", ProfileField::FixedPosition},
        {"compound, four characters, fixed fourth",
         [](BabyProfile& p) {
             p.surname = "欧阳";
             p.nameLength = "四字";
             p.fixedEnabled = true;
             p.fixedPosition = "4";
         },
         "复姓取四字名字时，不可指定名字的第四个字", ProfileField::FixedPosition},
        {"compound, fixed second",
         [](BabyProfile& p) {
             p.surname = "司马";
             p.fixedEnabled = true;
             p.fixedPosition = "2";
         },
         "复姓时，不可指定名字的第2个字", ProfileField::FixedPosition},
        {"compound, fixed third", [](BabyProfile& p) {
             p.surname = "司马";
             p.fixedEnabled = true;
             p.fixedPosition = "3";
         },
         nullptr, ProfileField::None},
        // Only Chinese characters that GBK holds have strokes and elements; "a张a" is 4 bytes like a compound.
        {"emoji surname", [](BabyProfile& p) { p.surname = "😀"; }, "姓氏只能填写汉字", ProfileField::Surname},
        {"surname outside GBK", [](BabyProfile& p) { p.surname = "𠀀"; }, "姓氏只能填写汉字", ProfileField::Surname},
        {"Latin surname", [](BabyProfile& p) { p.surname = "ab"; }, "姓氏只能填写汉字", ProfileField::Surname},
        {"apostrophe", [](BabyProfile& p) { p.surname = "O'"; }, "姓氏只能填写汉字", ProfileField::Surname},
        {"mixed, 3 bytes", [](BabyProfile& p) { p.surname = "张a"; }, "姓氏只能填写汉字", ProfileField::Surname},
        {"mixed, 4 bytes", [](BabyProfile& p) { p.surname = "a张a"; }, "姓氏只能填写汉字", ProfileField::Surname},
        {"full-width space is removed", [](BabyProfile& p) { p.surname = "\u3000张\u00A0"; }, nullptr,
         ProfileField::None},
        {"fixed emoji",
         [](BabyProfile& p) {
             p.fixedEnabled = true;
             p.fixedCharacter = "😀";
         },
         "勾选自定义某字时，请输入一个汉字", ProfileField::FixedCharacter},
        {"fixed Latin letters",
         [](BabyProfile& p) {
             p.fixedEnabled = true;
             p.fixedCharacter = "ab";
         },
         "勾选自定义某字时，请输入一个汉字", ProfileField::FixedCharacter},
        {"impossible date",
         [](BabyProfile& p) {
             p.month = "02";
             p.day = "30";
         },
         "出生日期不存在：2014年02月30日，请重新选择", ProfileField::BirthDate},
        {"April 31", [](BabyProfile& p) { p.month = "04", p.day = "31"; }, "出生日期不存在：2014年04月31日，请重新选择",
         ProfileField::BirthDate},
        {"leap day", [](BabyProfile& p) { p.year = "2016", p.month = "02", p.day = "29"; }, nullptr,
         ProfileField::None},
        // Values the page's lists cannot hold, as a command line may give them.
        {"month 13", [](BabyProfile& p) { p.month = "13"; }, "出生月份应为 01 到 12：13", ProfileField::BirthDate},
        {"day 45", [](BabyProfile& p) { p.day = "45"; }, "出生日应为 01 到 31：45", ProfileField::BirthDate},
        {"hour 25", [](BabyProfile& p) { p.hour = "25"; }, "出生时应为 00 到 23：25", ProfileField::BirthDate},
        {"minute 61", [](BabyProfile& p) { p.minute = "61"; }, "出生分应为 00 到 59：61", ProfileField::BirthDate},
        {"year 1969", [](BabyProfile& p) { p.year = "1969"; }, "出生年份应为 1970 到 2060：1969",
         ProfileField::BirthDate},
        {"year 2061", [](BabyProfile& p) { p.year = "2061"; }, "出生年份应为 1970 到 2060：2061",
         ProfileField::BirthDate},
        {"length 五字", [](BabyProfile& p) { p.nameLength = "五字"; }, "名字总长应为 二字、三字 或 四字",
         ProfileField::NameLength},
        {"position 9", [](BabyProfile& p) { p.fixedPosition = "9"; }, "限定的位置应为第 2、3 或 4 个字",
         ProfileField::FixedPosition},
        {"line break in the surname", [](BabyProfile& p) { p.surname = "\n[x]"; }, "姓氏不能包含换行等控制字符",
         ProfileField::Surname},
        {"tab in the fixed character", [](BabyProfile& p) { p.fixedCharacter = "玉\t"; },
         "限定字不能包含换行等控制字符", ProfileField::FixedCharacter},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        test::FakeDialogs dialogs;
        BabyProfile p = Valid();
        c.edit(p);
        ProfileSaveResult r = SaveProfile(p, dir.path(), dialogs, TestHooks());
        if (!c.message) {
            EXPECT_TRUE(r.saved) << c.label;
            EXPECT_FALSE(r.refusal) << c.label;
            continue;
        }
        ASSERT_TRUE(r.refusal) << c.label;
        EXPECT_EQ(r.refusal->message, c.message) << c.label;
        EXPECT_EQ(r.refusal->focus, c.focus) << c.label;
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{c.message}) << c.label;
        EXPECT_FALSE(r.saved) << c.label;
        EXPECT_FALSE(std::filesystem::exists(dir / "seldora.ini")) << c.label;
    }
}

TEST(ProfileSave, ElementCountCountsLockedBoxesAndShowsTheNoticeFirst) {
    test::TempDir dir;
    test::FakeDialogs dialogs;
    BabyProfile p = Valid();
    p.nameLength = "二字";
    p.surname = ApplySurnameElements(p, "张", TestHooks().charElement); // locks 火
    p.elements[0] = true;                                               // 金
    EXPECT_TRUE(SaveProfile(p, dir.path(), dialogs, TestHooks()).saved) << "two of two pass";

    p.elements[1] = true; // 木: three ticked for two characters
    test::FakeDialogs second;
    ProfileSaveResult r = SaveProfile(p, dir.path(), second, TestHooks());
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(second.texts(), (std::vector<std::string>{kSlowGenerationNotice, "可包含五行个数超过名字总个数，请重新选择！"}));
    EXPECT_EQ(r.refusal->focus, ProfileField::None);
}

TEST(ProfileSave, LockedSurnameBoxAloneShowsNoNotice) {
    test::TempDir dir;
    test::FakeDialogs dialogs;
    BabyProfile p = Valid();
    p.surname = ApplySurnameElements(p, "张", TestHooks().charElement);
    EXPECT_TRUE(SaveProfile(p, dir.path(), dialogs, TestHooks()).saved);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST(ProfileSave, AutoMatchTicksTheFavourableElementsAndKeepsTheLockedBox) {
    test::TempDir dir;
    test::FakeDialogs dialogs;
    BabyProfile p = Valid();
    p.surname = ApplySurnameElements(p, "张", TestHooks().charElement); // 火 locked
    p.elements[4] = true;                                               // 土, to be cleared
    p.matchFavourable = true;
    ProfileSaveResult r = SaveProfile(p, dir.path(), dialogs, TestHooks("金 水"));
    EXPECT_TRUE(r.saved);
    EXPECT_EQ(r.favourableText, "金水");
    EXPECT_EQ(p.elements, (std::array<bool, 5>{true, false, true, true, false}));
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{kSlowGenerationNotice});
}

TEST(ProfileSave, WritesEveryKeyInOrderInGbkWithoutSpaces) {
    test::TempDir dir;
    test::FakeDialogs dialogs;
    BabyProfile p = Valid();
    p.surname = " 欧 阳 ";
    p.boy = false;
    p.year = "2020";
    p.hour = "00";
    p.fixedEnabled = true;
    p.fixedPosition = "3";
    p.fixedCharacter = " 玉 ";
    p.rule23 = true;
    ASSERT_TRUE(SaveProfile(p, dir.path(), dialogs, TestHooks()).saved);
    EXPECT_EQ(p.surname, "欧阳");
    const auto bytes = ReadFileBytes(dir / "seldora.ini");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(FromGbk(*bytes), "[个人信息]\r\n姓氏=欧阳\r\n几个字=三字\r\n性别=女\r\n年=2020\r\n月=01\r\n日=01\r\n时=00\r\n"
                               "分=01\r\n是否自定义=是\r\n限定第几个字=3\r\n限定字=玉\r\n金=否\r\n木=否\r\n水=否\r\n"
                               "火=否\r\n土=否\r\n自动匹配喜用神=否\r\n农历23时处理=是\r\n出生地经度=\r\n按真太阳时排盘=否\r\n"
                               "出生省份=\r\n出生城市=\r\n");
}

TEST(ProfileSave, ReportsWhetherTheSurnameChanged) {
    test::TempDir dir;
    test::FakeDialogs dialogs;
    BabyProfile p = Valid();
    EXPECT_TRUE(SaveProfile(p, dir.path(), dialogs, TestHooks()).surnameChanged) << "no file yet";
    EXPECT_FALSE(SaveProfile(p, dir.path(), dialogs, TestHooks()).surnameChanged);
    p.surname = "李";
    EXPECT_TRUE(SaveProfile(p, dir.path(), dialogs, TestHooks()).surnameChanged);
}

TEST(ProfileLoad, AppliesStoredTextsTheWayTheBabyPageDoes) {
    test::TempDir dir;
    IniFile ini;
    ini.parse("[个人信息]\n姓氏=李\n几个字=五字\n性别=女\n年=2001\n是否自定义=是\n限定第几个字=9\n限定字=兰\n金=是\n");
    ini.save(dir / "seldora.ini");
    BabyProfile p;
    ApplyStoredProfile(*ReadStoredProfile(dir / "seldora.ini"), p);
    EXPECT_EQ(p.surname, "李");
    EXPECT_EQ(p.nameLength, "三字") << "an unknown length keeps the combo";
    EXPECT_FALSE(p.boy);
    EXPECT_EQ(p.year, "2001");
    EXPECT_TRUE(p.fixedEnabled);
    EXPECT_EQ(p.fixedPosition, "2") << "an unknown position keeps the combo";
    EXPECT_EQ(p.fixedCharacter, "兰");
    EXPECT_TRUE(p.elements[0]);
    EXPECT_FALSE(p.elements[1]);
    EXPECT_FALSE(ReadStoredProfile(dir / "missing.ini"));
}

TEST(SurnameElements, LocksTheSurnamesElementsAndReleasesThemOnChange) {
    const auto element = TestHooks().charElement;
    BabyProfile p;
    ApplySurnameElements(p, "金", element);
    EXPECT_TRUE(p.elements[0] && p.elementLocked[0]);
    ApplySurnameElements(p, "张", element);
    EXPECT_FALSE(p.elements[0] || p.elementLocked[0]);
    EXPECT_TRUE(p.elements[3] && p.elementLocked[3]);
    EXPECT_EQ(ApplySurnameElements(p, "司 马", element), "司马");
    EXPECT_TRUE(p.elementLocked[0] && p.elementLocked[3]);
    EXPECT_EQ(ApplySurnameElements(p, "欧阳明", element), "欧阳明") << "other lengths leave the boxes";
    EXPECT_TRUE(p.elementLocked[0] && p.elementLocked[3]);
    EXPECT_EQ(ApplySurnameElements(p, " ", element), "");
    EXPECT_EQ(p.elementLocked, (std::array<bool, 5>{}));
    ApplySurnameElements(p, "王", element); // no element known: nothing locked
    EXPECT_EQ(p.elementLocked, (std::array<bool, 5>{}));
}

TEST(ProfileSave, EveryKindOfSpaceIsRemovedBeforeTheChecks) {
    test::TempDir dir;
    test::FakeDialogs dialogs;
    BabyProfile p = Valid();
    p.surname = "\u3000张\u2002"; // an input method's full-width space, an en space
    p.fixedEnabled = true;
    p.fixedCharacter = "\u00A0玉\u3000";
    ASSERT_TRUE(SaveProfile(p, dir.path(), dialogs, TestHooks()).saved);
    EXPECT_EQ(p.surname, "张") << "a single surname, not a compound one";
    EXPECT_EQ(ReadStoredProfile(dir / "seldora.ini")->surname, "张");
    EXPECT_EQ(ReadStoredProfile(dir / "seldora.ini")->fixedCharacter, "玉");
}

TEST(ProfileSave, KeepsTheLinesOfTheSettingsFileItDoesNotOwn) {
    test::TempDir dir;
    test::FakeDialogs dialogs;
    test::WriteText(dir / "seldora.ini", ToGbk("; 我的备注\r\n[个人信息]\r\n姓氏=李\r\n初始数据=\r\n\r\n[窗口]\r\n宽=900\r\n"));
    BabyProfile p = Valid();
    ASSERT_TRUE(SaveProfile(p, dir.path(), dialogs, TestHooks()).saved);
    const std::string text = FromGbk(*ReadFileBytes(dir / "seldora.ini"));
    EXPECT_EQ(text.rfind("; 我的备注\r\n[个人信息]\r\n姓氏=张\r\n初始数据=\r\n几个字=三字\r\n", 0), 0u) << text;
    EXPECT_NE(text.find("按真太阳时排盘=否\r\n出生省份=\r\n出生城市=\r\n\r\n[窗口]\r\n宽=900\r\n"), std::string::npos) << text;
}

TEST(SettingsFile, OneThatCannotBeReadIsNamedAndNeverOverwritten) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "seldora.ini"); // a folder where the file should be
    EXPECT_FALSE(ReadStoredProfile(dir / "seldora.ini"));
    const std::string problem = SettingsFileProblem(dir / "seldora.ini");
    EXPECT_NE(problem.find((dir / "seldora.ini").string()), std::string::npos) << problem;
    EXPECT_EQ(SettingsFileProblem(dir / "missing.ini"), "") << "a missing file is the first start, not a fault";

    test::FakeDialogs dialogs;
    BabyProfile p = Valid();
    EXPECT_FALSE(SaveProfile(p, dir.path(), dialogs, TestHooks()).saved);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "seldora.ini"));
}
