// seldora-cli init, profile save and profile show, and generate, over a temporary data root.
#include "CliRun.h"
#include "core/app/Files.h"
#include "core/db/NameDatabase.h"
#include "core/text/Gbk.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

using namespace seldora;

namespace {

using test::CliRun;

CliRun RunIn(const test::TempDir& root, std::vector<std::string> args) { return test::RunCliIn(root.path(), args); }

std::filesystem::path DataDir(const test::TempDir& root) { return root / "seldora" / "data"; }

} // namespace

TEST(InitCommand, FirstStartWritesTheDataFolderAndASecondRewritesNothing) {
    test::TempDir root;
    CliRun first = RunIn(root, {"init"});
    ASSERT_EQ(first.code, 0) << first.err;
    const auto dir = DataDir(root);
    EXPECT_TRUE(std::filesystem::exists(dir / "1.txt"));
    EXPECT_TRUE(std::filesystem::exists(dir / "姓氏起源.htm"));
    NameDatabase db;
    ASSERT_TRUE(db.open(dir / "newdata.dll"));
    EXPECT_EQ(db.tableNames().size(), 11u); // 名字出处 and the verse index included
    db.storeNameRecord({"张三", "张", "经典", "zhāng sān ", "火-金", "7-3", "11-3", "12,14,4,2,14", 69});
    db.close();
    WriteFileAtomically(dir / "姓氏起源.htm", "kept");

    ASSERT_EQ(RunIn(root, {"init"}).code, 0);
    ASSERT_TRUE(db.open(dir / "newdata.dll"));
    EXPECT_TRUE(db.hasName("张三")) << "the database was not replaced";
    EXPECT_EQ(ReadFileBytes(dir / "姓氏起源.htm"), "kept");
}

TEST(ProfileCommands, SaveWritesGbkKeysInOrderAndShowReadsThemBack) {
    test::TempDir root;
    CliRun saved = RunIn(root, {"profile", "save", "--surname", "欧阳", "--length", "三字", "--gender", "女", "--birth",
                              "2014-01-01T01:01", "--fixed", "3:玉", "--rule23"});
    ASSERT_EQ(saved.code, 0) << saved.err;
    const auto bytes = ReadFileBytes(DataDir(root) / "seldora.ini");
    ASSERT_TRUE(bytes);
    const std::string text = FromGbk(*bytes);
    EXPECT_EQ(ToGbk(text), *bytes) << "stored as GBK";
    EXPECT_EQ(text.rfind("[个人信息]\r\n姓氏=欧阳\r\n几个字=三字\r\n性别=女\r\n年=2014\r\n月=01\r\n日=01\r\n时=01\r\n分=01\r\n"
                         "是否自定义=是\r\n限定第几个字=3\r\n限定字=玉\r\n",
                         0),
              0u);

    CliRun shown = RunIn(root, {"--json", "profile", "show"});
    ASSERT_EQ(shown.code, 0) << shown.err;
    const auto j = nlohmann::json::parse(shown.out);
    EXPECT_EQ(j["surname"], "欧阳");
    EXPECT_EQ(j["gender"], "女");
    EXPECT_EQ(j["birth"], "2014-01-01T01:01");
    EXPECT_EQ(j["fixed_position"], "3");
    EXPECT_EQ(j["rule23"], true);
}

// A birth late in the offered years still has a chart, so matching the favourable element ticks boxes.
TEST(ProfileCommands, LateBirthYearsKeepTheirFavourableElements) {
    test::TempDir root;
    CliRun saved = RunIn(root, {"--json", "profile", "save", "--surname", "李", "--length", "三字", "--gender", "男",
                                "--birth", "2060-06-15T12:00", "--auto-favourable"});
    ASSERT_EQ(saved.code, 0) << saved.err;
    const auto j = nlohmann::json::parse(saved.out);
    const std::string favourable = j["favourable"];
    ASSERT_FALSE(favourable.empty());
    const std::string elements = j["elements"];
    for (const std::string element : {"金", "木", "水", "火", "土"}) {
        if (favourable.find(element) != std::string::npos) {
            EXPECT_NE(elements.find(element), std::string::npos) << element;
        }
    }

    CliRun shown = RunIn(root, {"--json", "profile", "show"});
    ASSERT_EQ(shown.code, 0) << shown.err;
    EXPECT_EQ(nlohmann::json::parse(shown.out)["elements"], elements);
}

// 立春 2021 came at 22:58: the favourable element of a baby born at 22:59 is that of the ox year's chart.
TEST(ProfileCommands, TheSavedFavourableElementIsThatOfTheBirthMinute) {
    test::TempDir root;
    const auto favourableAt = [&](const std::string& time) {
        const CliRun bazi = RunIn(root, {"--json", "bazi", "2021-02-03", time});
        EXPECT_EQ(bazi.code, 0) << bazi.err;
        return nlohmann::json::parse(bazi.out)["favourable"].get<std::string>();
    };
    ASSERT_NE(favourableAt("22:59"), favourableAt("22:00")) << "the example must tell the minute apart";
    for (const std::string birth : {"2021-02-03T22:59", "2024-02-04T16:50"}) {
        CliRun saved = RunIn(root, {"--json", "profile", "save", "--surname", "李", "--birth", birth});
        ASSERT_EQ(saved.code, 0) << saved.err;
        const CliRun bazi = RunIn(root, {"--json", "bazi", birth});
        EXPECT_EQ(nlohmann::json::parse(saved.out)["favourable"], nlohmann::json::parse(bazi.out)["favourable"]);
    }
    EXPECT_EQ(favourableAt("22:59"), "土");
}

// The birthplace's longitude and the tick box are stored; the favourable element is that of the chart read
// by the sun at the birthplace.
TEST(ProfileCommands, TheBirthplaceAndTrueSolarTimeAreStoredAndUsed) {
    test::TempDir root;
    CliRun saved = RunIn(root, {"--json", "profile", "save", "--surname", "李", "--birth", "2016-06-01T23:10",
                                "--longitude", "87.6", "--solar-time"});
    ASSERT_EQ(saved.code, 0) << saved.err;
    const CliRun bazi =
        RunIn(root, {"--json", "bazi", "2016-06-01", "23:10", "--longitude", "87.6", "--solar-time"});
    EXPECT_EQ(nlohmann::json::parse(saved.out)["favourable"], nlohmann::json::parse(bazi.out)["favourable"]);
    const std::string text = FromGbk(*ReadFileBytes(DataDir(root) / "seldora.ini"));
    EXPECT_NE(text.find("农历23时处理=否\r\n出生地经度=87.6\r\n按真太阳时排盘=是\r\n"), std::string::npos) << text;
    const auto shown = nlohmann::json::parse(RunIn(root, {"--json", "profile", "show"}).out);
    EXPECT_EQ(shown["birth_longitude"], "87.6");
    EXPECT_EQ(shown["solar_time"], true);

    // Without a birthplace the tick box has nothing to read; --no-place forgets the longitude.
    const CliRun refused = RunIn(root, {"profile", "save", "--no-place"});
    EXPECT_EQ(refused.code, 2);
    EXPECT_NE(refused.err.find("按真太阳时排盘需要出生地"), std::string::npos) << refused.err;
    ASSERT_EQ(RunIn(root, {"profile", "save", "--no-place", "--no-solar-time"}).code, 0);
    const auto cleared = nlohmann::json::parse(RunIn(root, {"--json", "profile", "show"}).out);
    EXPECT_EQ(cleared["birth_longitude"], "");
    EXPECT_EQ(cleared["solar_time"], false);
    const CliRun badLongitude = RunIn(root, {"profile", "save", "--longitude", "60"});
    EXPECT_EQ(badLongitude.code, 2);
    EXPECT_NE(badLongitude.err.find("出生地经度应为 73 到 135.5 之间的东经度数：60"), std::string::npos);
    // The hour summer time skipped never existed.
    const CliRun skipped = RunIn(root, {"profile", "save", "--birth", "1988-04-17T02:30"});
    EXPECT_EQ(skipped.code, 2);
    EXPECT_NE(skipped.err.find("不存在"), std::string::npos) << skipped.err;
}

TEST(ProfileCommands, InvalidProfilesAreRefusedWithTheirMessageAndExitCode2) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--surname", "欧阳明"}, "姓氏不能超过3个字"},
        {{"--surname", " "}, "请输入姓氏"},
        {{"--surname", "张", "--fixed", "2:玉兰"}, "勾选自定义某字时，请输入一个汉字"},
        {{"--surname", "欧阳", "--length", "二字"}, "复姓不可选择总长为两个字的名字"},
        {{"--surname", "张", "--length", "二字", "--fixed", "3:玉"}, "名字总长为二字时，不可自定义第3或第4个字"},
        {{"--surname", "欧阳", "--length", "四字", "--fixed", "4:玉"}, "复姓取四字名字时，不可指定名字的第四个字"},
        {{"--surname", "欧阳", "--fixed", "2:玉"}, "复姓时，不可指定名字的第2个字"},
        {{"--surname", "张", "--birth", "2014-1-1"}, "出生时间的格式应为 YYYY-MM-DDTHH:MM：2014-1-1"},
        // What the window's lists cannot hold.
        {{"--surname", "张", "--birth", "2014-13-01T01:01"}, "出生月份应为 01 到 12：13"},
        {{"--surname", "张", "--birth", "2014-01-45T01:01"}, "出生日应为 01 到 31：45"},
        {{"--surname", "张", "--birth", "2014-01-01T25:01"}, "出生时应为 00 到 23：25"},
        {{"--surname", "张", "--birth", "2014-01-01T01:61"}, "出生分应为 00 到 59：61"},
        {{"--surname", "张", "--birth", "1969-01-01T01:01"}, "出生年份应为 1970 到 2060：1969"},
        {{"--surname", "张", "--birth", "2061-01-01T01:01"}, "出生年份应为 1970 到 2060：2061"},
        {{"--surname", "张", "--birth", "2014-02-30T01:01"}, "出生日期不存在：2014年02月30日，请重新选择"},
        {{"--surname", "张", "--length", "五字"}, "名字总长应为 二字、三字 或 四字"},
        {{"--surname", "张", "--fixed", "9:玉"}, "限定的位置应为第 2、3 或 4 个字"},
        {{"--surname", "张", "--elements", "金x"}, "--elements 只能包含 金木水火土：金x"},
        {{"--surname", "张", "--rule23", "--no-rule23"}, "--rule23 与 --no-rule23 不能同时使用"},
        {{"--surname", "张", "--fixed", "2:玉", "--no-fixed"}, "--fixed 与 --no-fixed 不能同时使用"},
        // Only Chinese characters GBK holds; every kind of space goes, control characters are refused.
        {{"--surname", "😀"}, "姓氏只能填写汉字"},
        {{"--surname", "𠀀"}, "姓氏只能填写汉字"},
        {{"--surname", "ab"}, "姓氏只能填写汉字"},
        {{"--surname", "O'"}, "姓氏只能填写汉字"},
        {{"--surname", "张a"}, "姓氏只能填写汉字"},
        {{"--surname", "a张a"}, "姓氏只能填写汉字"},
        {{"--surname", "\n[x]"}, "--surname 的取值不能包含换行等控制字符"},
        {{"--surname", "张", "--fixed", "2:\t"}, "--fixed 的取值不能包含换行等控制字符"},
        {{"--surname", "张", "--gendr", "男"}, "未知选项：--gendr"},
    };
    for (const auto& [options, message] : cases) {
        test::TempDir root;
        std::vector<std::string> args = {"profile", "save"};
        args.insert(args.end(), options.begin(), options.end());
        CliRun run = RunIn(root, args);
        EXPECT_EQ(run.code, 2) << message;
        EXPECT_EQ(run.err, message + "\n");
        EXPECT_FALSE(std::filesystem::exists(DataDir(root) / "seldora.ini")) << message;
    }
}

TEST(ProfileCommands, TheNoticeComesBeforeTheRefusalAsInTheWindow) {
    test::TempDir root;
    CliRun run = RunIn(root, {"profile", "save", "--surname", "张", "--length", "二字", "--elements", "金木"});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err, std::string("选择包含五行或是自动匹配喜用神功能后，软件生成名字速度可能会变慢，名字数量可能变少，请知晓！\n"
                                   "可包含五行个数超过名字总个数，请重新选择！\n"));
}

TEST(ProfileCommands, WhatIsNotGivenKeepsItsStoredValueAndTheSurnameKeepsItsElement) {
    test::TempDir root;
    ASSERT_EQ(RunIn(root, {"profile", "save", "--surname", "张", "--gender", "女", "--birth", "2016-02-29T23:05", "--fixed",
                           "3:玉", "--auto-favourable", "--rule23"})
                  .code,
              0);
    auto show = [&] { return nlohmann::json::parse(RunIn(root, {"--json", "profile", "show"}).out); };
    const auto first = show();
    const std::string favourable = first["elements"];

    // Only the length: every other value, the two switches included, stays.
    CliRun length = RunIn(root, {"profile", "save", "--length", "四字"});
    ASSERT_EQ(length.code, 0) << length.err;
    auto j = show();
    EXPECT_EQ(j["surname"], "张");
    EXPECT_EQ(j["length"], "四字");
    EXPECT_EQ(j["gender"], "女");
    EXPECT_EQ(j["birth"], "2016-02-29T23:05");
    EXPECT_EQ(j["fixed_position"], "3");
    EXPECT_EQ(j["auto_favourable"], true);
    EXPECT_EQ(j["rule23"], true);
    EXPECT_EQ(j["elements"], favourable);

    // Switched off one by one.
    ASSERT_EQ(RunIn(root, {"profile", "save", "--no-rule23", "--no-auto-favourable", "--no-fixed"}).code, 0);
    j = show();
    EXPECT_EQ(j["rule23"], false);
    EXPECT_EQ(j["auto_favourable"], false);
    EXPECT_EQ(j["fixed_enabled"], false);

    // 张 is 火: its box stays ticked and counts, as on the page.
    CliRun water = RunIn(root, {"profile", "save", "--elements", "水"});
    ASSERT_EQ(water.code, 0) << water.err;
    EXPECT_EQ(show()["elements"], "水火");
    CliRun tooMany = RunIn(root, {"profile", "save", "--length", "二字", "--elements", "金水"});
    EXPECT_EQ(tooMany.code, 2);
    EXPECT_NE(tooMany.err.find("可包含五行个数超过名字总个数，请重新选择！"), std::string::npos);
    EXPECT_EQ(show()["length"], "四字") << "a refused save writes nothing";
}

TEST(ProfileCommands, AnUnreadableSettingsFileIsNamedAndNothingAborts) {
    test::TempDir root;
    std::filesystem::create_directories(DataDir(root) / "seldora.ini"); // a folder of that name
    const std::string named = (DataDir(root) / "seldora.ini").string();
    CliRun show = RunIn(root, {"profile", "show"});
    EXPECT_EQ(show.code, 2);
    EXPECT_NE(show.err.find("设置文件无法读取：" + named), std::string::npos) << show.err;
    CliRun save = RunIn(root, {"profile", "save", "--surname", "张"});
    EXPECT_EQ(save.code, 2);
    EXPECT_NE(save.err.find("无法写入设置文件：" + named), std::string::npos) << save.err;
    CliRun init = RunIn(root, {"init"});
    EXPECT_EQ(init.code, 0) << "the data folder and the database are fine";
    EXPECT_NE(init.err.find("设置文件无法读取"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(DataDir(root) / "seldora.ini"));
}

TEST(InitCommand, AnEmptyDatabaseIsRepairedAndADamagedOneMovedAsideWithAMessage) {
    test::TempDir root;
    ASSERT_EQ(RunIn(root, {"init"}).code, 0);
    const auto database = DataDir(root) / "newdata.dll";
    WriteFileAtomically(database, "");
    CliRun emptied = RunIn(root, {"init"});
    EXPECT_EQ(emptied.code, 0) << emptied.err;
    EXPECT_EQ(emptied.err, "");

    WriteFileAtomically(database, "garbage that is not a database");
    CliRun damaged = RunIn(root, {"init"});
    EXPECT_EQ(damaged.code, 0) << damaged.err;
    EXPECT_EQ(damaged.err.rfind("数据库文件已损坏，已重建；原文件已移到 " + DataDir(root).string(), 0), 0u) << damaged.err;
    NameDatabase db;
    EXPECT_TRUE(db.open(database));
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(DataDir(root)))
        kept += ReadFileBytes(entry.path()) == std::string("garbage that is not a database") ? 1 : 0;
    EXPECT_EQ(kept, 1) << "the damaged file is kept";
}

TEST(Commands, EachRefusesAnOptionItDoesNotReadAndAnEmptyDataRoot) {
    const std::vector<std::vector<std::string>> cases = {
        {"init", "--surname", "张"},
        {"profile", "show", "--rule23"},
        {"profile", "save", "--gendr", "男"},
        {"generate", "--surname", "李", "--rule23"},
        {"score", "张三", "--seed", "1"},
        {"report", "张三", "--mode", "经典"},
        {"lunar", "2000-01-01T00:00", "--surname", "张"},
        {"terms", "2000", "--json-lines"},
        {"bazi", "2000-01-01", "12", "--no-rule23"},
        {"char", "张", "--x"},
    };
    for (const auto& args : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(cli::RunCli(args, out, err), 2) << args[0];
        EXPECT_EQ(err.str().rfind("未知选项：", 0), 0u) << err.str();
        EXPECT_EQ(out.str(), "") << args[0];
    }
    std::ostringstream out, err;
    EXPECT_EQ(cli::RunCli({"--data-root", "", "init"}, out, err), 2);
    EXPECT_EQ(err.str(), "--data-root 不能为空\n");
}

TEST(Commands, VersionIsOneLineOrUnderJsonOneObjectWhereverItStands) {
    const std::vector<std::vector<std::string>> plain = {{"--version"}, {"score", "欧阳明", "--version"}};
    const std::vector<std::vector<std::string>> json = {
        {"--json", "--version"}, {"--version", "--json"}, {"--json", "score", "欧阳明", "--version", "x"}};
    for (const auto& args : plain) {
        std::ostringstream out, err;
        EXPECT_EQ(cli::RunCli(args, out, err), 0);
        const std::string text = out.str();
        EXPECT_EQ(text.rfind("seldora-cli ", 0), 0u) << text;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
    }
    for (const auto& args : json) {
        std::ostringstream out, err;
        EXPECT_EQ(cli::RunCli(args, out, err), 0);
        ASSERT_TRUE(nlohmann::json::accept(out.str())) << out.str();
        EXPECT_TRUE(nlohmann::json::parse(out.str())["version"].is_string()) << out.str();
    }
}

TEST(GenerateCommand, PrintsAndStoresTheRowsOfARun) {
    test::TempDir root;
    CliRun run = RunIn(root, {"--json", "generate", "--mode", "高分", "--surname", "李", "--gender", "男", "--length",
                            "三字", "--attempts", "400", "--seed", "3"});
    ASSERT_EQ(run.code, 0) << run.err;
    std::istringstream lines(run.out);
    int rows = 0;
    for (std::string line; std::getline(lines, line); ++rows) {
        const auto j = nlohmann::json::parse(line);
        EXPECT_EQ(j["n"], rows + 1);
        EXPECT_EQ(j["mode"], "高分");
        EXPECT_EQ(j["surname"], "李");
        EXPECT_GE(j["score"].get<int>(), 90);
        EXPECT_EQ(j["name"].get<std::string>().rfind("李", 0), 0u);
        EXPECT_EQ(j["pinyin"].get<std::string>().rfind("lǐ ", 0), 0u);
        const std::string grids = j["grids"];
        EXPECT_EQ(std::count(grids.begin(), grids.end(), ','), 4);
        EXPECT_TRUE(j["stored"].is_boolean());
        EXPECT_TRUE(j.contains("elements") && j.contains("strokes") && j.contains("kangxi"));
    }
    ASSERT_GT(rows, 0);
    NameDatabase db;
    ASSERT_TRUE(db.open(DataDir(root) / "newdata.dll"));
    EXPECT_EQ(db.namesOfSurname("李", "高分").size(), static_cast<size_t>(rows));

    CliRun bad = RunIn(root, {"generate", "--mode", "组合", "--surname", "李"});
    EXPECT_EQ(bad.code, 2);
    CliRun error = RunIn(root, {"generate", "--surname", "欧阳", "--length", "三字", "--fixed", "2:玉"});
    EXPECT_EQ(error.code, 2);
    EXPECT_EQ(error.err, "复姓时，不可指定名字的第2个字\n") << "refused like the window's save";
}

TEST(GenerateCommand, RefusesWhatTheWindowsSaveRefusesAndStoresNothing) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--surname", "李", "--fixed", "5:玉"}, "限定的位置应为第 2、3 或 4 个字"},
        {{"--surname", "李", "--fixed", "3:"}, "勾选自定义某字时，请输入一个汉字"},
        {{"--surname", "李", "--elements", "金z"}, "--elements 只能包含 金木水火土：金z"},
        {{"--surname", "欧阳明"}, "姓氏不能超过3个字"},
        {{"--surname", "ab"}, "姓氏只能填写汉字"},
        {{"--surname", "😀"}, "姓氏只能填写汉字"},
        {{"--length", "三字"}, "请输入姓氏"},
        {{"--surname", "李", "--length", "五字"}, "名字总长应为 二字、三字 或 四字"},
        {{"--surname", "李", "--length", "二字", "--elements", "金水"}, "可包含五行个数超过名字总个数，请重新选择！"},
    };
    for (const auto& [options, message] : cases) {
        test::TempDir root;
        std::vector<std::string> args = {"generate", "--attempts", "50", "--seed", "1"};
        args.insert(args.end(), options.begin(), options.end());
        CliRun run = RunIn(root, args);
        EXPECT_EQ(run.code, 2) << message;
        EXPECT_EQ(run.err, message + "\n");
        EXPECT_EQ(run.out, "") << message;
    }
}

TEST(InitialDataCommand, TheNextStartRebuildsTheDatabaseAndKeepsTheProfile) {
    test::TempDir root;
    ASSERT_EQ(RunIn(root, {"profile", "save", "--surname", "李", "--length", "三字", "--gender", "女", "--birth",
                           "2020-06-01T08:00"}).code, 0);
    const auto dir = DataDir(root);
    {
        NameDatabase db;
        ASSERT_TRUE(db.open(dir / "newdata.dll"));
        db.storeNameRecord({"李四", "李", "经典", "lǐ sì ", "火-金", "7-5", "7-5", "8,12,6,2,12", 60});
    }
    CliRun asked = RunIn(root, {"--json", "initial-data"});
    ASSERT_EQ(asked.code, 0) << asked.err;
    EXPECT_EQ(nlohmann::json::parse(asked.out)["initial_data"], "是");

    CliRun shown = RunIn(root, {"--json", "profile", "show"}); // any next start
    ASSERT_EQ(shown.code, 0) << shown.err;
    EXPECT_EQ(nlohmann::json::parse(shown.out)["surname"], "李");
    NameDatabase db;
    ASSERT_TRUE(db.open(dir / "newdata.dll"));
    EXPECT_EQ(db.countNames(), 0);
}

TEST(ThemesCommand, ListsTheDefaultAndTwelveThemesAllReadable) {
    test::TempDir root;
    CliRun run = RunIn(root, {"--json", "themes"});
    ASSERT_EQ(run.code, 0) << run.err;
    std::istringstream lines(run.out);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        const auto j = nlohmann::json::parse(line);
        EXPECT_EQ(j["index"], count++);
        EXPECT_GE(j["min_contrast"].get<double>(), 4.5) << line;
    }
    EXPECT_EQ(count, 13);
    EXPECT_EQ(RunIn(root, {"themes", "--all"}).code, 2);
}
