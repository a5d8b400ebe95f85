// The bad-name guard from the command line: seldora-cli guard, and --no-guard of the commands that make names.
#include "CliRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <set>

using namespace seldora;
using test::CliRun;

namespace {

class GuardCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { m_root = std::make_unique<test::TempDir>(); }
    CliRun Run(std::vector<std::string> args) { return test::RunCliIn(m_root->path(), std::move(args)); }
    std::set<std::string> Names(std::vector<std::string> args) {
        std::set<std::string> names;
        for (const auto& row : Run(std::move(args)).objects()) names.insert(row["name"].get<std::string>());
        return names;
    }
    std::unique_ptr<test::TempDir> m_root;
};

} // namespace

TEST_F(GuardCommandsTest, GuardGivesEachNameItsVerdictAndReasons) {
    const CliRun run =
        Run({"--json", "guard", "杨伟", "王巴", "史珍香", "杜子腾", "沈京冰", "梅良心", "李鸡鸡", "张伟", "王芳"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto rows = run.objects();
    ASSERT_EQ(rows.size(), 9u);
    struct Expected {
        const char* name;
        const char* kind; // of the first reason; nullptr: accepted
        const char* word;
    };
    const Expected expected[] = {{"杨伟", "sound", "阳痿"},     {"王巴", "sound", "王八"},     {"史珍香", "sound", "屎真香"},
                                 {"杜子腾", "sound", "肚子疼"}, {"沈京冰", "name", nullptr},   {"梅良心", "sound", "没良心"},
                                 {"李鸡鸡", "character", nullptr}, {"张伟", nullptr, nullptr}, {"王芳", nullptr, nullptr}};
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(row["name"], expected[i].name);
        EXPECT_EQ(row["surname"], std::string(expected[i].name).substr(0, 3));
        EXPECT_EQ(row["ok"].get<bool>(), expected[i].kind == nullptr);
        if (!expected[i].kind) {
            EXPECT_TRUE(row["reasons"].empty());
            continue;
        }
        ASSERT_FALSE(row["reasons"].empty());
        const auto& first = row["reasons"][0];
        EXPECT_EQ(first["kind"], expected[i].kind);
        if (expected[i].word) EXPECT_EQ(first["word"], expected[i].word);
    }
    EXPECT_EQ(rows[6]["reasons"][0]["text"], "鸡");
    EXPECT_EQ(rows[4]["reasons"][0]["word"], "谐音“神经病”");

    // The surname is found as for score and is never judged by its characters: 屠 is a surname.
    const auto tu = Run({"--json", "guard", "屠呦呦"}).objects();
    ASSERT_EQ(tu.size(), 1u);
    EXPECT_TRUE(tu[0]["ok"].get<bool>());
    const auto compound = Run({"--json", "guard", "欧阳死", "--surname", "欧阳"}).objects();
    ASSERT_EQ(compound.size(), 1u);
    EXPECT_EQ(compound[0]["surname"], "欧阳");
    EXPECT_EQ(compound[0]["reasons"][0]["text"], "死");

    const CliRun plain = Run({"guard", "杨伟"});
    EXPECT_EQ(plain.code, 0);
    EXPECT_EQ(plain.out, "杨伟\t不雅\t谐音：阳痿\n");
    EXPECT_EQ(Run({"guard", "abc"}).code, 2);
    EXPECT_EQ(Run({"guard"}).code, 2);
}

TEST_F(GuardCommandsTest, BestAndGenerateLeaveOutRejectedNamesUnlessTold) {
    for (const char* surname : {"杨", "王"}) {
        const std::string bad = std::string(surname) == "杨" ? "杨伟" : "王巴";
        const std::vector<std::string> base = {"--json", "best", "--surname", surname, "--gender", "男", "--length", "二字"};
        std::vector<std::string> stored = base;
        stored.push_back("--store");
        EXPECT_FALSE(Names(stored).count(bad)) << bad;
        EXPECT_FALSE(Names({"--json", "names", "--surname", surname}).count(bad)) << "a rejected name is not stored";
        std::vector<std::string> open = base;
        open.push_back("--no-guard");
        EXPECT_TRUE(Names(open).count(bad)) << bad;
    }
    // The classic run with 伟 fixed draws only 杨伟: nothing is listed or stored, unless the guard is off.
    const std::vector<std::string> classic = {"--json", "generate", "--mode", "经典", "--surname", "杨", "--gender", "男",
                                              "--length", "二字", "--fixed", "2:伟", "--attempts", "50", "--seed", "3"};
    EXPECT_TRUE(Run(classic).objects().empty());
    EXPECT_TRUE(Run({"--json", "names", "--surname", "杨", "--mode", "经典"}).objects().empty());
    std::vector<std::string> open = classic;
    open.push_back("--no-guard");
    EXPECT_EQ(Names(open), (std::set<std::string>{"杨伟"}));
}

TEST_F(GuardCommandsTest, AFixedCharacterOfBadMeaningIsReportedOnce) {
    const CliRun run = Run({"generate", "--surname", "李", "--gender", "男", "--length", "三字", "--fixed", "2:死",
                            "--attempts", "30", "--seed", "1"});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "限定的字 死（死亡之意） 不雅，仍按您的选择生成\n");
}

TEST_F(GuardCommandsTest, CombineAndPoetryNamesSkipRejectedNames) {
    EXPECT_EQ(Names({"--json", "combine", "--surname", "李", "鸡屎明"}), (std::set<std::string>{"李明明"}));
    EXPECT_EQ(Names({"--json", "names", "--surname", "李"}), (std::set<std::string>{"李明明"}));
    EXPECT_EQ(Names({"--json", "combine", "--surname", "李", "鸡明", "--no-guard"}).size(), 4u);
    EXPECT_EQ(Names({"--json", "poetry-names", "--surname", "杨", "--chars", "伟明"}),
              (std::set<std::string>{"杨明伟", "杨明明"}))
        << "杨伟伟 and 杨伟明 read 阳痿";
}

TEST_F(GuardCommandsTest, NicknamesKeepTheirRowsAndAreJudgedWithTheGuardsReasons) {
    EXPECT_EQ(Run({"--json", "nickname", "--surname", "张", "--pattern", "小A", "--seed", "5"}).objects().size(), 300u);
    const auto bad = Run({"--json", "nickname", "--surname", "张", "--judge", "小痔"}).objects();
    ASSERT_EQ(bad.size(), 1u);
    EXPECT_FALSE(bad[0]["guard_ok"].get<bool>());
    EXPECT_EQ(bad[0]["guard_reasons"][0]["kind"], "character");
    EXPECT_EQ(bad[0]["guard_reasons"][0]["text"], "痔");
    const auto pet = Run({"--json", "nickname", "--surname", "张", "--judge", "猪猪"}).objects();
    EXPECT_TRUE(pet.at(0)["guard_ok"].get<bool>()) << "pet names keep 猪";
    EXPECT_EQ(Run({"nickname", "--surname", "张", "--judge", "小痔", "--no-guard"}).code, 2);
}
