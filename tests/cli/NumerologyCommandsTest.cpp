#include "CliRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>

using namespace seldora;

namespace {

using test::CliRun;

class NumerologyCommandsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_root = new test::TempDir; }
    static void TearDownTestSuite() { delete s_root; }

    CliRun Run(std::vector<std::string> args) { return test::RunCliIn(s_root->path(), std::move(args)); }
    static test::TempDir* s_root;
};
test::TempDir* NumerologyCommandsTest::s_root = nullptr;

} // namespace

TEST_F(NumerologyCommandsTest, OneJsonObjectPerName) {
    const CliRun run = Run({"--json", "score", "张三", "张小明", "张明", "--surname", "张"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto objects = run.objects();
    ASSERT_EQ(objects.size(), 3u);
    for (const auto& o : objects) {
        ASSERT_TRUE(o["grids"].is_array());
        EXPECT_EQ(o["grids"].size(), 5u);
        EXPECT_EQ(o["grid_elements"].size(), 5u);
        EXPECT_EQ(o["grid_verdicts"].size(), 5u);
        EXPECT_TRUE(o["three_talents"].is_string());
        EXPECT_TRUE(o["three_talents_verdict"].is_string());
        EXPECT_TRUE(o["score"].is_number_integer());
        EXPECT_EQ(o["surname"], "张") << "--surname applies to every name";
    }
    EXPECT_EQ(objects[1]["name"], "张小明");
}

TEST_F(NumerologyCommandsTest, NamesWithoutGridsAreRefused) {
    const CliRun run = Run({"--json", "score", "张", "张三", "张三四五六"});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.objects().size(), 1u) << "the names that have grids are still scored";
    EXPECT_NE(run.err.find("名字须为二到四个汉字：张\n"), std::string::npos);
    EXPECT_NE(run.err.find("张三四五六"), std::string::npos);
    EXPECT_EQ(Run({"report", "张"}).code, 2);
}

TEST_F(NumerologyCommandsTest, ScoresWithTheKangxiStrokes) {
    const CliRun run = Run({"--json", "score", "张三"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto o = run.objects().at(0);
    EXPECT_EQ(o["surname"], "张") << "the first character by default";
    EXPECT_EQ(o["grids"], nlohmann::json({12, 14, 4, 2, 14}));
    EXPECT_EQ(o["grid_elements"], nlohmann::json({"木", "火", "火", "木", "火"}));
    EXPECT_EQ(o["grid_verdicts"], nlohmann::json({"凶", "凶", "凶", "大凶", "凶"}));
    EXPECT_EQ(o["three_talents"], "木火火");
    EXPECT_EQ(o["three_talents_verdict"], "平");
    EXPECT_EQ(o["score"], 69);

    const auto compound = Run({"--json", "score", "欧阳明", "--surname", "欧阳"}).objects().at(0);
    EXPECT_EQ(compound["grids"], nlohmann::json({32, 25, 9, 16, 40}));
    EXPECT_EQ(compound["kangxi_strokes"], nlohmann::json({15, 17, 8}));

    const CliRun plain = Run({"score", "欧阳明", "--surname", "欧阳"});
    EXPECT_EQ(plain.out.rfind("欧阳明 天格32(木)大吉 人格25(土)大吉 地格9(水)凶 外格16(土)大吉 总格40(水)凶 三才木土水", 0),
              0u)
        << plain.out;
}

TEST_F(NumerologyCommandsTest, ReportWritesThePagesAndPrintsTheirPaths) {
    const CliRun run = Run({"--json", "report", "张三", "--surname", "张"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto o = run.objects().at(0);
    for (const char* key : {"full_report", "brief_report", "surname_origin"}) {
        const std::filesystem::path path = o[key].get<std::string>();
        EXPECT_TRUE(std::filesystem::is_regular_file(path)) << key;
        EXPECT_EQ(path.parent_path(), s_root->path() / "seldora" / "data");
    }
    EXPECT_EQ(std::filesystem::path(o["full_report"].get<std::string>()).filename(), "mzpf.htm");
    const CliRun plain = Run({"report", "张三"});
    EXPECT_EQ(plain.out, o["full_report"].get<std::string>() + "\n" + o["brief_report"].get<std::string>() + "\n" +
                             o["surname_origin"].get<std::string>() + "\n");
}

TEST_F(NumerologyCommandsTest, TheSurnameIsACompoundOneOfTheTableOrTheOneGivenWhenTheNameStartsWithIt) {
    const CliRun run = Run({"--json", "score", "欧阳明", "司马光", "张三", "欧阳"});
    const auto objects = run.objects();
    ASSERT_EQ(objects.size(), 4u) << run.err;
    EXPECT_EQ(objects[0]["surname"], "欧阳");
    EXPECT_EQ(objects[0]["grids"], Run({"--json", "score", "欧阳明", "--surname", "欧阳"}).objects().at(0)["grids"]);
    EXPECT_EQ(objects[1]["surname"], "司马");
    EXPECT_EQ(objects[2]["surname"], "张");
    EXPECT_EQ(objects[3]["surname"], "欧") << "a two-character name keeps a given name";

    const CliRun wrong = Run({"score", "王小明", "--surname", "张"});
    EXPECT_EQ(wrong.code, 2);
    EXPECT_EQ(wrong.err, "名字不是以姓氏 张 开头：王小明\n");
    EXPECT_EQ(wrong.out, "");
    EXPECT_EQ(Run({"report", "王小明", "--surname", "张"}).code, 2);
}

TEST_F(NumerologyCommandsTest, NamesWithCharactersOutsideGbkAreRefusedLikeLatinLetters) {
    for (const char* name : {"张😀三", "张𠀀", "张a三", "张三\u00E9"}) {
        const CliRun run = Run({"score", name});
        EXPECT_EQ(run.code, 2) << name;
        EXPECT_EQ(run.err.rfind("名字须为二到四个汉字：", 0), 0u) << run.err;
        EXPECT_EQ(run.out, "") << name;
    }
}
