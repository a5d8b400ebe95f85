// seldora-cli best (every high-score name at once) and tones, over a temporary data root.
#include "CliRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace seldora;
using test::CliRun;

namespace {

class BestAndTonesCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { m_root = std::make_unique<test::TempDir>(); }
    CliRun Run(std::vector<std::string> args) { return test::RunCliIn(m_root->path(), std::move(args)); }
    std::unique_ptr<test::TempDir> m_root;
};

} // namespace

TEST_F(BestAndTonesCommandsTest, BestListsHighScoreNamesBestFirstAndStoresOnlyWhenAsked) {
    const std::vector<std::string> base = {"--json",   "best", "--surname", "张",
                                           "--gender", "女",   "--length",  "二字"};
    const CliRun run = Run(base);
    ASSERT_EQ(run.code, 0) << run.err;
    const auto rows = run.objects();
    ASSERT_FALSE(rows.empty());
    int previous = 100;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        for (const char* key :
             {"n", "name", "surname", "mode", "pinyin", "elements", "strokes", "kangxi", "grids", "score"})
            EXPECT_TRUE(row.contains(key)) << key;
        EXPECT_FALSE(row.contains("stored"));
        EXPECT_EQ(row["n"], static_cast<int>(i) + 1);
        EXPECT_EQ(row["mode"], "高分");
        const int score = row["score"];
        EXPECT_GE(score, 81) << "two-character names keep 81 and up";
        EXPECT_LE(score, previous);
        previous = score;
    }
    EXPECT_EQ(Run({"--json", "names", "--surname", "张"}).out, "") << "nothing stored without --store";

    std::vector<std::string> limited = base;
    limited.insert(limited.end(), {"--limit", "3", "--min", "85", "--store"});
    const auto stored = Run(limited).objects();
    ASSERT_EQ(stored.size(), 3u);
    for (size_t i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(stored[i]["name"], rows[i]["name"]) << "the same best names, cut after three";
        EXPECT_TRUE(stored[i]["stored"].get<bool>());
    }
    EXPECT_EQ(Run({"--json", "names", "--surname", "张"}).objects().size(), 3u);
    EXPECT_FALSE(Run(limited).objects().at(0)["stored"].get<bool>()) << "stored once";
}

TEST_F(BestAndTonesCommandsTest, BestTakesTheElementsAndTheFixedCharacter) {
    const auto rows = Run({"--json", "best", "--surname", "李", "--gender", "男", "--length", "四字",
                           "--fixed", "3:玉", "--elements", "金水", "--limit", "50"})
                          .objects();
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        const std::string name = row["name"], elements = row["elements"];
        EXPECT_EQ(name.substr(6, 3), "玉") << name;
        EXPECT_NE(elements.find("金"), std::string::npos) << name;
        EXPECT_NE(elements.find("水"), std::string::npos) << name;
        EXPECT_GE(row["score"].get<int>(), 81) << "a fixed character keeps 81 and up";
    }
}

TEST_F(BestAndTonesCommandsTest, BestRefusals) {
    const std::vector<std::vector<std::string>> refused = {
        {"best", "--surname", "李", "--gender", "男", "--length", "四字"}, // about 157 million names
        {"best", "--gender", "男", "--length", "三字"},                    // no surname
        {"best", "--surname", "李", "--length", "三字", "--min", "101"},
        {"best", "--surname", "李", "--length", "三字", "--limit", "0"},
        {"best", "--surname", "李", "--length", "三字", "--mode", "高分"},
        {"best", "--surname", "李", "--length", "三字", "--store", "yes"},
    };
    for (const auto& args : refused) {
        const CliRun run = Run(args);
        EXPECT_EQ(run.code, 2) << args.back();
        EXPECT_FALSE(run.err.empty()) << args.back();
        EXPECT_TRUE(run.out.empty()) << args.back();
    }
    EXPECT_NE(Run(refused[0]).err.find("限定"), std::string::npos);
}

TEST_F(BestAndTonesCommandsTest, TonesOfNames) {
    EXPECT_EQ(Run({"--json", "tones", "李明华"}).out, "{\"pattern\":\"仄平平\",\"tones\":[3,2,2]}\n");
    EXPECT_EQ(Run({"tones", "欧阳明", "单雄"}).out, "欧阳明 1-2-2 平平平\n单雄 4-2 仄平\n");
    for (const char* bad : {"abc", "李明a"}) {
        const CliRun run = Run({"tones", bad});
        EXPECT_EQ(run.code, 2) << bad;
        EXPECT_NE(run.err.find("汉字"), std::string::npos) << bad;
    }
    EXPECT_EQ(Run({"tones"}).code, 2);
}
