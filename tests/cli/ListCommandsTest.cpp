// seldora-cli names, export and favourites over a temporary data root.
#include "CliRun.h"
#include "core/app/Files.h"
#include "core/db/NameDatabase.h"
#include "core/lists/Favourites.h"
#include "core/lists/ListExport.h"
#include "core/text/Gbk.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

using namespace seldora;
namespace fs = std::filesystem;

namespace {

using test::CliRun;

class ListCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Run({"init"}).code, 0);
        NameDatabase db;
        ASSERT_TRUE(db.open(dataDir() / "newdata.dll"));
        const std::vector<std::tuple<std::string, std::string, std::string, int>> names = {
            {"张甲", "张", "高分", 90}, {"张乙", "张", "明星", 95}, {"张丙", "张", "高分", 95},
            {"张丁", "张", "经典", 70}, {"李甲", "李", "高分", 99}, {"O'a", "O'", "经典", 60}};
        for (const auto& [name, surname, mode, score] : names)
            db.storeNameRecord({name, surname, mode, "x y ", "火-金", "7-5", "11-5", "12,16,6,2,16", score});
    }
    CliRun Run(std::vector<std::string> args) { return test::RunCliIn(m_root.path(), args); }
    fs::path dataDir() const { return m_root / "seldora" / "data"; }
    static std::vector<std::string> Names(const CliRun& run) {
        std::vector<std::string> names;
        for (const auto& row : run.objects())
            names.push_back(row["name"]);
        return names;
    }

    test::TempDir m_root;
};

} // namespace

TEST_F(ListCommandsTest, NamesListsASurnameInStoringOrderOrByScoreWithTheCommonRow) {
    EXPECT_EQ(Names(Run({"--json", "names", "--surname", "张"})),
              (std::vector<std::string>{"张甲", "张乙", "张丙", "张丁"}));
    EXPECT_EQ(Names(Run({"--json", "names", "--surname", "张", "--sort", "score"})),
              (std::vector<std::string>{"张乙", "张丙", "张甲", "张丁"}))
        << "equal scores keep storing order";
    EXPECT_EQ(Names(Run({"--json", "names", "--surname", "张", "--mode", "高分", "--sort", "score"})),
              (std::vector<std::string>{"张丙", "张甲"}));
    const auto rows = Run({"--json", "names", "--surname", "O'"}).objects();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0],
              nlohmann::json::parse(R"({"n":1,"name":"O'a","surname":"O'","mode":"经典","pinyin":"x y ",
        "elements":"火-金","strokes":"7-5","kangxi":"11-5","grids":"12,16,6,2,16","score":60})"));
    EXPECT_EQ(Run({"names", "--surname", "张", "--mode", "高分"}).out,
              "1\t张甲\tx y \t火-金\t7-5\t11-5\t12,16,6,2,16\t90\n"
              "2\t张丙\tx y \t火-金\t7-5\t11-5\t12,16,6,2,16\t95\n");

    for (const auto& bad :
         std::vector<std::vector<std::string>>{{"names"},
                                               {"names", "--surname", " "},
                                               {"names", "--surname", "张", "--mode", "英文"},
                                               {"names", "--surname", "张", "--sort", "name"},
                                               {"names", "--surname", "张", "--format", "csv"}}) {
        const CliRun run = Run(bad);
        EXPECT_EQ(run.code, 2) << bad.back();
        EXPECT_FALSE(run.err.empty());
    }
}

TEST_F(ListCommandsTest, ExportWritesTheBytesOfTheListThatNamesShows) {
    const fs::path csv = m_root / "out.csv";
    ASSERT_EQ(Run({"export", "--surname", "张", "--mode", "高分", "--sort", "score", "--format", "csv",
                   "--out", csv.string()})
                  .code,
              0);
    NameDatabase db;
    ASSERT_TRUE(db.open(dataDir() / "newdata.dll"));
    const auto records = db.namesOfSurname("张", "高分", NameDatabase::Order::ByScore);
    EXPECT_EQ(ReadFileBytes(csv), ExportBytes(ListOfRecords(records, true), ExportFormat::Csv));

    const fs::path text = m_root / "out";
    ASSERT_EQ(Run({"export", "--surname", "张", "--format", "txt", "--out", text.string()}).code, 0);
    EXPECT_EQ(ReadFileBytes(m_root / "out.txt"),
              ExportBytes(ListOfRecords(db.namesOfSurname("张", "", NameDatabase::Order::Stored), false),
                          ExportFormat::Text));

    // The message names the file written, the extension it was given included.
    EXPECT_EQ(Run({"export", "--surname", "张", "--format", "txt", "--out", text.string()}).out,
              "导出成功：" + (m_root / "out.txt").string() + "\n");

    // A folder is refused, and nothing is written beside it.
    fs::create_directory(m_root / "folder");
    for (const std::string out : {(m_root / "folder").string(), (m_root / "folder").string() + "/"}) {
        const CliRun refused = Run({"export", "--surname", "张", "--format", "csv", "--out", out});
        EXPECT_EQ(refused.code, 2) << out;
        EXPECT_EQ(refused.err.rfind("导出失败：同名的文件夹已存在", 0), 0u) << refused.err;
    }
    EXPECT_FALSE(fs::exists(m_root / "folder.csv"));

    // A file that cannot be written is a failure, not a success.
    fs::create_directory(m_root / "taken.csv");
    const CliRun failed =
        Run({"export", "--surname", "张", "--format", "csv", "--out", (m_root / "taken").string()});
    EXPECT_EQ(failed.code, 2);
    EXPECT_EQ(failed.err.rfind("导出失败：", 0), 0u) << failed.err;
    EXPECT_EQ(Run({"export", "--surname", "张", "--format", "xls", "--out", csv.string()}).code, 2);
    EXPECT_EQ(Run({"export", "--surname", "张", "--format", "csv"}).code, 2);
}

TEST_F(ListCommandsTest, FavouritesAddListAndRemoveByTheirOwnText) {
    const CliRun added = Run({"--json", "favourites", "add", "张三丰", "张三", "--surname", "张"});
    ASSERT_EQ(added.code, 0) << added.err;
    EXPECT_EQ(added.objects()[0]["key"], "张三丰_zhāng sān fēng ");
    EXPECT_EQ(added.objects()[0]["file"], "zhāng sān fēng .htm");
    EXPECT_TRUE(fs::exists(dataDir() / "自选列表" / "zhāng sān fēng .htm"));
    EXPECT_EQ(Run({"favourites", "add", "张叁", "--surname", "张"}).out, "名字  张叁  加入成功！\n");
    {
        // Keys with the filter's special characters, as an older version could store them.
        NameDatabase db;
        ASSERT_TRUE(db.open(dataDir() / "newdata.dll"));
        FavouriteStore store(db, dataDir());
        for (const std::string name : {"O'明", "%明", "_亮"})
            ASSERT_TRUE(store.add(name, "x ", "page").ok) << name;
    }

    const auto listed = Run({"--json", "favourites", "list", "--surname", "张"}).objects();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0]["name"], "张三丰");
    EXPECT_EQ(listed[0]["surname"], "张");
    EXPECT_EQ(listed[0]["pinyin"], "zhāng sān fēng ");
    EXPECT_EQ(listed[2]["file"], "zhāng sān (2).htm") << "张叁 reads like 张三 and keeps its own report";
    for (const char* key : {"n", "mode", "elements", "strokes", "kangxi", "grids", "score", "key"})
        EXPECT_TRUE(listed[0].contains(key)) << key;
    EXPECT_EQ(Names(Run({"--json", "favourites", "list", "--surname", "%"})),
              std::vector<std::string>{"%明"});
    EXPECT_EQ(Names(Run({"--json", "favourites", "list", "--surname", "O'"})),
              std::vector<std::string>{"O'明"});

    // remove-all of "%" takes only its own favourite, and "_" only its own.
    ASSERT_EQ(Run({"favourites", "remove-all", "--surname", "%"}).code, 0);
    ASSERT_EQ(Run({"favourites", "remove-all", "--surname", "_"}).code, 0);
    EXPECT_EQ(Names(Run({"--json", "favourites", "list"})),
              (std::vector<std::string>{"张三丰", "张三", "张叁", "O'明"}));
    ASSERT_EQ(Run({"favourites", "remove", "O'明"}).code, 0);
    ASSERT_EQ(Run({"favourites", "remove", "张三", "--surname", "张"}).code, 0);
    EXPECT_FALSE(fs::exists(dataDir() / "自选列表" / "zhāng sān .htm"));
    EXPECT_TRUE(fs::exists(dataDir() / "自选列表" / "zhāng sān (2).htm"));
    EXPECT_EQ(Names(Run({"--json", "favourites", "list"})), (std::vector<std::string>{"张三丰", "张叁"}));

    const CliRun missing = Run({"favourites", "remove", "王五"});
    EXPECT_EQ(missing.code, 2);
    EXPECT_EQ(missing.err, "自选列表中没有名字 王五\n");
}

TEST_F(ListCommandsTest, ABatchAddThatPartlyFailsSaysSoAndExits2) {
    const CliRun run = Run({"favourites", "add", "张三", "张", "--surname", "张"});
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("张：名字至少要有两个字"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("已加入 1 个名字，1 个未能加入"), std::string::npos) << run.err;
    EXPECT_EQ(Run({"favourites", "add", "--surname", "张"}).code, 2);
    EXPECT_EQ(Run({"favourites", "add", "张三"}).code, 2);
    EXPECT_EQ(Run({"favourites", "remove-all"}).code, 2);
    // No frozen report for a text that is no name of the family.
    for (const auto& [name, error] : std::vector<std::pair<std::string, std::string>>{
             {"张abc", "名字只能由汉字组成"}, {"王小明", "名字应以姓氏“张”开头"}, {"张䶮", "GBK 无法表示"}}) {
        const CliRun refused = Run({"favourites", "add", name, "--surname", "张"});
        EXPECT_EQ(refused.code, 2) << name;
        EXPECT_NE(refused.err.find(error), std::string::npos) << refused.err;
    }
    EXPECT_FALSE(fs::exists(dataDir() / "自选列表" / "wáng xiǎo míng .htm"));
}

TEST_F(ListCommandsTest, ANameGbkCannotHoldIsLeftOutOfTheExportWithAMessage) {
    NameDatabase db;
    ASSERT_TRUE(db.open(dataDir() / "newdata.dll"));
    db.storeNameRecord({"张䶮", "张", "高分", "zhāng yǎn ", "火-土", "7-20", "11-20", "12,31,21,2,31", 80});
    const fs::path csv = m_root / "gbk.csv";
    const CliRun run = Run({"--json", "export", "--surname", "张", "--format", "csv", "--out", csv.string()});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.objects()[0]["left_out"], 1);
    EXPECT_NE(run.err.find("1 个名字含 GBK 无法表示的字，未导出"), std::string::npos) << run.err;
    const auto bytes = ReadFileBytes(csv);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(GbkHoldsText(FromGbk(*bytes)));
    EXPECT_EQ(FromGbk(*bytes).find("张䶮"), std::string::npos);
}
