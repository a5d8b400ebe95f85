// seldora-cli combine, poems and poetry-names, and the report of a poetry name, over a temporary data root
// with the program's own poems.
#include "CliRun.h"
#include "core/app/DataFolder.h"
#include "core/app/Files.h"
#include "core/db/NameDatabase.h"
#include "core/generation/NameOrigins.h"
#include "core/text/Gbk.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace seldora;
using test::CliRun;

namespace {

// One temporary root is made in SetUpTestSuite and deleted in TearDownTestSuite, so everything a
// command writes there stays visible to the later commands of every test in this suite. That
// includes the database and the names it stores.
class PoetryCommandsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_root = new test::TempDir; }
    static void TearDownTestSuite() { delete s_root; }
    // Each call runs the CLI against the shared root, with the arguments moved in.
    CliRun Run(std::vector<std::string> args) { return test::RunCliIn(s_root->path(), std::move(args)); }
    // Gathers one field from each JSON object the run printed, in output order, so a whole column
    // can be compared with one vector.
    static std::vector<std::string> Column(const CliRun& run, const char* key) {
        std::vector<std::string> values;
        for (const auto& row : run.objects()) values.push_back(row[key]);
        return values;
    }
    static test::TempDir* s_root;
};
// The pointer stays null until SetUpTestSuite runs.
test::TempDir* PoetryCommandsTest::s_root = nullptr;

} // namespace

TEST_F(PoetryCommandsTest, CombineStoresEachNameOnceAndPrintsEveryRow) {
    // Spaces and commas separate the input, and "abc" gives no character, which leaves 明 and 亮.
    // Pairing them with repeats gives 2×2 = 4 names, ordered 明明, 明亮, 亮明, 亮亮.
    const CliRun run = Run({"--json", "combine", "--surname", "王", "明 亮,abc"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(Column(run, "name"), (std::vector<std::string>{"王明明", "王明亮", "王亮明", "王亮亮"}));
    const auto rows = run.objects();
    for (size_t i = 0; i < rows.size(); ++i) {
        // The n field counts rows from 1.
        EXPECT_EQ(rows[i]["n"], i + 1);
        EXPECT_EQ(rows[i]["mode"], "组合");
        // On the first run every name is new, so each one is stored.
        EXPECT_EQ(rows[i]["stored"], true);
        for (const char* key : {"surname", "pinyin", "elements", "strokes", "kangxi", "grids", "score"})
            EXPECT_TRUE(rows[i].contains(key)) << key;
    }
    // The input "亮明" gives the same two characters and so the same four rows. All four were stored
    // by the first run, so none is stored twice.
    const auto again = Run({"--json", "combine", "--surname", "王", "亮明"}).objects();
    ASSERT_EQ(again.size(), 4u);
    for (const auto& row : again) EXPECT_EQ(row["stored"], false);
    // Listing the stored 组合 names for 王 gives exactly the four names once each.
    const auto stored = Run({"--json", "names", "--surname", "王", "--mode", "组合"});
    EXPECT_EQ(Column(stored, "name"), (std::vector<std::string>{"王明明", "王明亮", "王亮明", "王亮亮"}));

    // Only Latin letters and full-width punctuation leaves no character, so nothing is printed.
    // The exit code is not checked here.
    EXPECT_EQ(Run({"combine", "--surname", "王", "abc，。"}).out, "");
}

TEST_F(PoetryCommandsTest, PoetryNamesPairTheChosenCharacters) {
    // The two chosen characters pair the same way as in combine, giving 2×2 = 4 names in input
    // order.
    const CliRun run = Run({"--json", "poetry-names", "--surname", "李", "--chars", "明月"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(Column(run, "name"), (std::vector<std::string>{"李明明", "李明月", "李月明", "李月月"}));
    // Rows carry the mode 诗词, where combine's rows carry 组合.
    EXPECT_EQ(run.objects().at(0)["mode"], "诗词");
    // As in the poetry window, a character given twice counts once.
    EXPECT_EQ(Column(Run({"--json", "poetry-names", "--surname", "李", "--chars", "明月明月"}), "name"),
              (std::vector<std::string>{"李明明", "李明月", "李月明", "李月月"}));
}

TEST_F(PoetryCommandsTest, TheReportOfAPoetryNameQuotesTheClausesItsCharactersCameFrom) {
    // init creates the database that the test then opens directly.
    ASSERT_EQ(Run({"init"}).code, 0);
    {
        NameDatabase db;
        // The database file is kDatabaseFileName inside the data folder of the shared root.
        ASSERT_TRUE(db.open(DataDirOf(s_root->path()) / kDatabaseFileName));
        ASSERT_TRUE(db.ensureNameOriginsTable());
        // Each record gives a character of 李明月 with the poem title, poet and clause it came from.
        ASSERT_TRUE(StoreNameOrigins(
            db, "李明月", {{"明", "静夜思", "李白", "举头望明月"}, {"月", "静夜思", "李白", "床前明月光"}}));
    }
    const auto report = Run({"--json", "report", "李明月", "--surname", "李"}).objects().at(0);
    // full_report names a GBK file, so its bytes are converted before the clauses are searched
    // for.
    const std::string page = FromGbk(ReadFileBytes(report["full_report"].get<std::string>()).value());
    EXPECT_NE(page.find("举头望明月"), std::string::npos);
    EXPECT_NE(page.find("床前明月光"), std::string::npos);

    // 李月明 uses the same characters, but no origins were stored for it.
    const auto plain = Run({"--json", "report", "李月明", "--surname", "李"}).objects().at(0);
    EXPECT_EQ(FromGbk(ReadFileBytes(plain["full_report"].get<std::string>()).value()).find("静夜思"),
              std::string::npos)
        << "a name without origins has no such section";
}

TEST_F(PoetryCommandsTest, PoemsListPoetsTitlesAndOnePoemWithItsClauses) {
    // These are the poets of the 唐 dynasty, read from the poet column.
    const auto tang = Column(Run({"--json", "poems", "--dynasty", "唐"}), "poet");
    ASSERT_FALSE(tang.empty());
    EXPECT_NE(std::find(tang.begin(), tang.end(), "李白"), tang.end());
    // 全部 lists the poets of every dynasty.
    const auto all = Column(Run({"--json", "poems", "--dynasty", "全部"}), "poet");
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size()) << "each poet once";
    // Every dynasty together must give strictly more poets than 唐 alone.
    EXPECT_GT(all.size(), tang.size());
    // Each of these nine dynasties must print at least one poet.
    for (const char* dynasty : {"先秦", "汉", "魏晋", "南北朝", "唐", "宋", "元", "明", "清"})
        EXPECT_FALSE(Run({"poems", "--dynasty", dynasty}).out.empty()) << dynasty;

    // 隋 is an accepted value with no poems, so the command exits 0 and gives only a stderr note.
    // 秦朝 is no accepted value at all and exits 2 in Refusals.
    const CliRun sui = Run({"poems", "--dynasty", "隋"});
    EXPECT_EQ(sui.code, 0);
    EXPECT_EQ(sui.out, "");
    EXPECT_EQ(sui.err, "本库暂无该朝代的诗词\n");

    // --poet alone lists the titles of that poet.
    const auto titles = Column(Run({"--json", "poems", "--poet", "李白"}), "title");
    EXPECT_NE(std::find(titles.begin(), titles.end(), "静夜思"), titles.end());

    // --poet together with --title selects a single poem, which comes back as one object with its
    // clauses.
    const auto poem = Run({"--json", "poems", "--poet", "李白", "--title", "静夜思"}).objects().at(0);
    EXPECT_EQ(poem["dynasty"], "唐");
    EXPECT_EQ(poem["poet"], "李白");
    EXPECT_EQ(poem["title"], "静夜思");
    // The text of 唐诗三百首, the one every reader knows.
    EXPECT_EQ(poem["clauses"], nlohmann::json({"床前明月光", "疑是地上霜", "举头望明月", "低头思故乡"}));
    // The title fallback: a title that begins with the text, a poet that contains the other.
    EXPECT_EQ(Run({"--json", "poems", "--poet", "白", "--title", "静夜"}).objects().at(0)["title"], "静夜思");
}

TEST_F(PoetryCommandsTest, Refusals) {
    // Each case pairs arguments with a fragment that the error message must contain.
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"combine", "明亮"}, "请输入姓氏"},
        {{"combine", "--surname", "ab", "明亮"}, "姓氏只能填写汉字"},
        {{"combine", "--surname", "王"}, "请输入要用于取名的汉字"},
        {{"poetry-names", "--surname", "李", "--chars", "abc"}, "您没有选择诗词！"},
        {{"poetry-names", "--surname", "李", "--chars", "明", "--dynasty", "唐"}, "--dynasty"},
        {{"poems"}, "你没提供子程序的参数"},
        {{"poems", "--dynasty", "秦朝"}, "--dynasty 应为 全部、先秦"},
        {{"poems", "--dynasty", "唐", "--poet", "李白"}, "--dynasty 不能与 --poet、--title 同用"},
        {{"poems", "--poet", "李白", "--title", "没有这首诗"}, "没有找到这首诗词"},
        {{"poems", "李白"}, "多余的参数：李白"},
    };
    for (const Case& c : cases) {
        const CliRun run = Run(c.args);
        // Every refusal exits with 2 and prints nothing on stdout. The last argument names the
        // failing case.
        EXPECT_EQ(run.code, 2) << c.args.back();
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << c.args.back();
    }
}
