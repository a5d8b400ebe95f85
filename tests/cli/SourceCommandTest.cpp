// seldora-cli source: the classical verses of names, one answer per name, over a temporary data root.
#include "CliRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace seldora;

namespace {

test::CliRun Cli(const std::vector<std::string>& args) {
    static test::TempDir root;
    return test::RunCliIn(root.path(), args);
}

} // namespace

TEST(SourceCommand, FindsTheVersesOfEachNameWithItsCharactersMarked) {
    const test::CliRun run = Cli({"--json", "source", "张思远", "李明月"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto answers = run.objects();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]["name"], "张思远");
    EXPECT_EQ(answers[0]["surname"], "张");
    EXPECT_EQ(answers[1]["surname"], "李");
    for (const auto& answer : answers) {
        ASSERT_FALSE(answer["sources"].empty()) << answer.dump();
        for (const auto& s : answer["sources"]) {
            for (const char* key : {"dynasty", "poet", "title", "line"}) EXPECT_TRUE(s[key].is_string()) << key;
            EXPECT_EQ(s["marks"].size(), 2u);
        }
    }
    // The compound surname of the surname table, or the one given.
    EXPECT_EQ(Cli({"--json", "source", "欧阳明月"}).objects().at(0)["surname"], "欧阳");
    EXPECT_EQ(Cli({"--json", "source", "欧阳明月", "--surname", "欧"}).objects().at(0)["surname"], "欧");
    // A name without a source has an empty list.
    const auto none = Cli({"--json", "source", "李氪氙"}).objects().at(0);
    EXPECT_TRUE(none["sources"].is_array() && none["sources"].empty());
    EXPECT_EQ(Cli({"source", "李氪氙"}).out, "李氪氙\n");
}

TEST(SourceCommand, RefusesWhatIsNoName) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"source"}, {"source", "李a"}, {"source", "李"}, {"source", "李明月清风"}, {"source", "王明", "--surname", "李"}}) {
        const test::CliRun run = Cli(args);
        EXPECT_EQ(run.code, 2) << args.back();
        EXPECT_FALSE(run.err.empty()) << args.back();
        EXPECT_EQ(run.out, "") << args.back();
    }
}
