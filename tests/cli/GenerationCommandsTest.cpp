// seldora-cli nickname and english over a temporary data root.
#include "CliRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace seldora;
using test::CliRun;

namespace {

class PetAndEnglishNameCommandsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_root = new test::TempDir; }
    static void TearDownTestSuite() { delete s_root; }
    CliRun Run(std::vector<std::string> args) { return test::RunCliIn(s_root->path(), std::move(args)); }
    static test::TempDir* s_root;
};
test::TempDir* PetAndEnglishNameCommandsTest::s_root = nullptr;

} // namespace

TEST_F(PetAndEnglishNameCommandsTest, NicknameRunPrints300RowsSortedByVerdictAndASeedRepeatsThem) {
    const CliRun run = Run({"--json", "nickname", "--surname", "张", "--pattern", "A儿", "--seed", "9"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto rows = run.objects();
    ASSERT_EQ(rows.size(), 300u);
    const std::vector<std::string> order = {"", "半吉", "大吉", "大凶", "吉", "凶"};
    size_t rank = 0;
    for (const auto& row : rows) {
        for (const char* key : {"number", "nickname", "pinyin", "elements", "strokes", "total", "summary", "verdict"})
            EXPECT_TRUE(row.contains(key)) << key;
        const std::string nickname = row["nickname"];
        EXPECT_EQ(nickname.substr(nickname.size() - 4), " 儿") << nickname;
        const auto at = std::find(order.begin(), order.end(), row["verdict"].get<std::string>());
        ASSERT_NE(at, order.end());
        EXPECT_GE(static_cast<size_t>(at - order.begin()), rank) << "verdicts come in GBK order";
        rank = at - order.begin();
    }
    EXPECT_EQ(Run({"--json", "nickname", "--surname", "张", "--pattern", "A儿", "--seed", "9"}).out, run.out);
}

TEST_F(PetAndEnglishNameCommandsTest, NicknameJudgesTheUsersOwnPetName) {
    const auto row = Run({"--json", "nickname", "--surname", "张", "--judge", "贝贝"}).objects().at(0);
    EXPECT_EQ(row["number"], 1);
    EXPECT_EQ(row["nickname"], "贝贝");
    EXPECT_EQ(row["strokes"], "7+7=14");
    EXPECT_EQ(row["total"], 25);
    EXPECT_EQ(row["verdict"], "大吉");
    EXPECT_FALSE(row["summary"].get<std::string>().empty());

    const auto longer = Run({"--json", "nickname", "--surname", "张", "--judge", "在这里输入小名"}).objects().at(0);
    EXPECT_TRUE(longer["total"].is_null());
    EXPECT_EQ(longer["strokes"], "");
}

TEST_F(PetAndEnglishNameCommandsTest, EnglishListsTheEntriesOfTheGivenNamesLetter) {
    const CliRun run = Run({"--json", "english", "--surname", "张", "--given", "美丽", "--gender", "女"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto rows = run.objects();
    ASSERT_EQ(rows.size(), 43u);
    EXPECT_EQ(rows.front()["name"], "Mabel");
    EXPECT_EQ(rows.back()["name"], "Myrna");
    EXPECT_EQ(rows.front()["entry"].get<std::string>().rfind("Mabel，", 0), 0u);
    EXPECT_EQ(Run({"english", "--surname", "张", "--given", "明", "--gender", "男"}).out.rfind("Magee，", 0), 0u);
}

TEST_F(PetAndEnglishNameCommandsTest, RefusesWhatTheWindowsRefuse) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"english", "--given", "美丽", "--gender", "女"}, "请输入姓氏"},
        {{"english", "--surname", "张", "--gender", "女"}, "请输入名字"},
        {{"english", "--surname", "张", "--given", "美丽"}, "--gender"},
        {{"nickname", "--pattern", "AA"}, "请输入姓氏"},
        {{"nickname", "--surname", "张"}, "--pattern"},
        {{"nickname", "--surname", "张", "--pattern", "AB"}, "--pattern"},
        {{"nickname", "--surname", "张", "--pattern", "AA", "--judge", "贝贝"}, "--pattern"},
        {{"nickname", "--surname", "张", "--judge", "贝贝", "--seed", "1"}, "--seed"},
        {{"nickname", "--surname", "张", "--pattern", "AA", "--seed", "x"}, "--seed"},
        {{"nickname", "--surname", "张", "--pattern", "AA", "--given", "x"}, "--given"},
    };
    for (const auto& [args, message] : cases) {
        const CliRun run = Run(args);
        EXPECT_EQ(run.code, 2) << args[0] << " " << message;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
}
