// seldora-cli recommend: the best recommended names of a profile with their reasons, one name's parts, the
// refusals, and the 推荐理由 of the score report, over a temporary data root.
#include "CliRun.h"
#include "core/app/Files.h"
#include "core/text/Gbk.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace seldora;
using test::CliRun;

namespace {

// One temporary root serves the whole suite, made and deleted with it, and no profile is ever
// saved into it.
class RecommendCommandTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_root = new test::TempDir; }
    static void TearDownTestSuite() { delete s_root; }
    CliRun Run(std::vector<std::string> args) { return test::RunCliIn(s_root->path(), std::move(args)); }
    static test::TempDir* s_root;
};

test::TempDir* RecommendCommandTest::s_root = nullptr;

} // namespace

TEST_F(RecommendCommandTest, TwentyRowsWithTheirRecommendationAndReasons) {
    // The requested limit of 20 fixes how many rows must come back.
    const CliRun run = Run({"--json", "recommend", "--surname", "李", "--gender", "男", "--length", "三字", "--limit", "20"});
    ASSERT_EQ(run.code, 0) << run.err;
    // With no saved profile, stderr says a default chart is used while the command still succeeds.
    EXPECT_NE(run.err.find("尚未保存宝宝信息"), std::string::npos) << "the default chart is said";
    const auto rows = run.objects();
    ASSERT_EQ(rows.size(), 20u);
    // previous starts at 100, so the first recommendation must be at most 100, and each later one
    // must not exceed the one before it. The rows are therefore in falling order.
    int previous = 100;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        for (const char* key :
             {"n", "name", "surname", "mode", "pinyin", "elements", "strokes", "kangxi", "grids", "score"})
            EXPECT_TRUE(row.contains(key)) << key;
        EXPECT_EQ(row["n"], static_cast<int>(i) + 1);
        EXPECT_EQ(row["surname"], "李");
        // Every listed name scores at least 90 on 五格.
        EXPECT_GE(row["score"].get<int>(), 90);
        const int value = row["recommend"];
        EXPECT_LE(value, previous);
        EXPECT_GT(value, 0);
        previous = value;
        ASSERT_TRUE(row["reasons"].is_array());
        ASSERT_EQ(row["reasons"].size(), 6u);
        // The first of the six reasons restates the score. For example, score 95 gives "五格评分95分".
        EXPECT_EQ(row["reasons"][0], "五格评分" + std::to_string(row["score"].get<int>()) + "分");
        for (const auto& reason : row["reasons"]) EXPECT_FALSE(reason.get<std::string>().empty());
    }
    // The same names without --json, the recommendation and the reasons at the end of each line.
    const CliRun plain = Run({"recommend", "--surname", "李", "--gender", "男", "--length", "三字", "--limit", "3"});
    ASSERT_EQ(plain.code, 0) << plain.err;
    // Only the first line is examined, cut at the first newline.
    const std::string first = plain.out.substr(0, plain.out.find('\n'));
    // rfind(x, 0) == 0 tests for a prefix, so the line must begin with "1", a tab, the name and a
    // tab.
    EXPECT_EQ(first.rfind("1\t" + rows[0]["name"].get<std::string>() + "\t", 0), 0u) << first;
    // In the plain line, the recommendation sits between tabs just before the first reason.
    EXPECT_NE(first.find("\t" + std::to_string(rows[0]["recommend"].get<int>()) + "\t五格评分"), std::string::npos) << first;
}

TEST_F(RecommendCommandTest, TheElementsOfTheLineAreTheFavouredOnes) {
    // This asks for four-character names with 玉 fixed in position 3 and the favoured elements 金
    // and 水.
    const auto rows = Run({"--json", "recommend", "--surname", "王", "--gender", "女", "--length", "四字", "--fixed",
                           "3:玉", "--elements", "金水", "--limit", "10"})
                          .objects();
    ASSERT_EQ(rows.size(), 10u);
    for (const auto& row : rows) {
        const std::string name = row["name"], elements = row["elements"];
        // Each Han character takes 3 bytes in UTF-8, so bytes 6 to 8 are the third character, as
        // in 王X玉Y.
        EXPECT_EQ(name.substr(6, 3), "玉") << name;
        // Both favoured elements appear in every name's elements.
        EXPECT_NE(elements.find("金"), std::string::npos) << name;
        EXPECT_NE(elements.find("水"), std::string::npos) << name;
        // The second reason starts by saying the name holds a favoured element.
        EXPECT_EQ(row["reasons"][1].get<std::string>().rfind("名字五行含喜用神", 0), 0u) << row["reasons"][1];
    }
}

TEST_F(RecommendCommandTest, ExplainShowsTheParts) {
    // Giving --elements directly is what keeps stderr empty here.
    const CliRun run = Run({"--json", "recommend", "--explain", "李明华", "--surname", "李", "--elements", "火"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "") << "the elements of the line need no chart";
    const auto o = run.objects().at(0);
    EXPECT_EQ(o["name"], "李明华");
    // favourable repeats the element given on the command line.
    EXPECT_EQ(o["favourable"], "火");
    ASSERT_EQ(o["parts"].size(), 6u);
    double total = 0;
    std::vector<std::string> titles;
    for (const auto& p : o["parts"]) {
        titles.push_back(p["part"]);
        total += p["points"].get<double>();
        // No part scores above its own maximum, given in the most field.
        EXPECT_LE(p["points"].get<double>(), p["most"].get<double>());
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"五格", "喜用神", "常用字", "音律", "书写", "出处"}));
    // The recommendation is the sum of the part points rounded by std::lround. For example, 81.5
    // becomes 82.
    EXPECT_EQ(o["recommend"].get<int>(), static_cast<int>(std::lround(total)));
    EXPECT_EQ(o["reasons"].size(), 6u);

    const CliRun plain = Run({"recommend", "--explain", "李明华", "--surname", "李", "--elements", "火"});
    // The plain output starts with the recommendation line and then the first part, 五格, followed
    // by a tab.
    EXPECT_EQ(plain.out.rfind("推荐度 " + std::to_string(o["recommend"].get<int>()) + "\n五格\t", 0), 0u) << plain.out;

    // A name the guard rejects has no recommendation, only the guard's reasons.
    const auto refused = Run({"--json", "recommend", "--explain", "杨伟", "--surname", "杨"}).objects().at(0);
    // A null recommendation, and not 0, marks a name that was refused rather than one that scored
    // low.
    EXPECT_TRUE(refused["recommend"].is_null());
    EXPECT_TRUE(refused["parts"].empty());
    EXPECT_NE(refused["reasons"][0].get<std::string>().find("阳痿"), std::string::npos) << refused;
}

TEST_F(RecommendCommandTest, BadInputIsRefused) {
    // Each argument list here must be refused: a limit of 0 or one not written in digits, an
    // unknown length, gender or element, a stray name, a missing surname, and --explain with a
    // wrong surname or length, a non-Han character, or options that belong only to the list.
    const std::vector<std::vector<std::string>> refused = {
        {"recommend", "--surname", "李", "--gender", "男", "--length", "三字", "--limit", "0"},
        {"recommend", "--surname", "李", "--gender", "男", "--length", "三字", "--limit", "二十"},
        {"recommend", "--surname", "李", "--gender", "男", "--length", "五字"},
        {"recommend", "--surname", "李", "--gender", "人", "--length", "三字"},
        {"recommend", "--surname", "李", "--gender", "男", "--length", "三字", "--elements", "金风"},
        {"recommend", "--surname", "李", "--gender", "男", "--length", "三字", "--min", "90"},
        {"recommend", "--surname", "李", "--gender", "男", "--length", "三字", "李明华"},
        {"recommend", "--surname", "李", "--gender", "男", "--length", "四字"}, // about 157 million names
        {"recommend", "--gender", "男", "--length", "三字"},
        {"recommend", "--explain", "李明华"},
        {"recommend", "--explain", "李明华", "--surname", "王"},
        {"recommend", "--explain", "李", "--surname", "李"},
        {"recommend", "--explain", "李明华光耀", "--surname", "李"},
        {"recommend", "--explain", "李明a", "--surname", "李"},
        {"recommend", "--explain", "李明华", "--surname", "李", "--limit", "5"},
        {"recommend", "--explain", "李明华", "--surname", "李", "--gender", "男"},
    };
    for (const auto& args : refused) {
        const CliRun run = Run(args);
        // PrintToString shows the whole argument list of any case that fails.
        EXPECT_EQ(run.code, 2) << ::testing::PrintToString(args) << run.out;
        EXPECT_EQ(run.out, "") << ::testing::PrintToString(args);
        EXPECT_FALSE(run.err.empty()) << ::testing::PrintToString(args);
    }
}

TEST_F(RecommendCommandTest, TheReportExplainsTheRecommendation) {
    const auto o = Run({"--json", "report", "李明华", "--surname", "李"}).objects().at(0);
    const auto page = ReadFileBytes(o["full_report"].get<std::string>());
    // The report file must be readable before its GBK text is decoded.
    ASSERT_TRUE(page.has_value());
    const std::string text = FromGbk(*page);
    // Parts are searched from the 推荐理由 heading onward, so text earlier in the page cannot satisfy
    // the check.
    const size_t section = text.find("推荐理由");
    ASSERT_NE(section, std::string::npos);
    for (const char* part : {"五格", "喜用神", "常用字", "音律", "书写", "出处"})
        EXPECT_NE(text.find(part, section), std::string::npos) << part;
    // The 推荐度 in the report must equal the number that --explain gives.
    const auto explained = Run({"--json", "recommend", "--explain", "李明华", "--surname", "李"}).objects().at(0);
    EXPECT_NE(text.find("推荐度 " + std::to_string(explained["recommend"].get<int>()) + " 分"), std::string::npos)
        << "the report and --explain judge alike";
}
