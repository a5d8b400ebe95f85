// Input the command line once took without a word: stray arguments, a guessed gender, reversed ranges,
// numbers outside the 81, compatibility ideographs and characters without a stroke count, a wrong age.
#include "CliRun.h"
#include "core/app/Files.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace seldora;
namespace fs = std::filesystem;

namespace {

using test::CliRun;

class LooseInputsTest : public ::testing::Test {
protected:
    CliRun Run(std::vector<std::string> args) { return test::RunCliIn(m_root.path(), std::move(args)); }
    fs::path settings() const { return m_root / "seldora" / "data" / "seldora.ini"; }
    test::TempDir m_root;
};

const std::string kCompatibilityLang = "\uF92C"; // the compatibility form of 郎

} // namespace

TEST_F(LooseInputsTest, EachIsRefusedWithAMessageAndChangesNothing) {
    ASSERT_EQ(Run({"profile", "save", "--surname", "张", "--gender", "女"}).code, 0);
    const auto saved = ReadFileBytes(settings());
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"profile", "save", "李"}, "多余的参数：李"},
        {{"init", "extra"}, "多余的参数：extra"},
        {{"themes", "foo"}, "多余的参数：foo"},
        {{"best", "--surname", "李", "--gender", "男", "--length", "三字", "--store", "yes"},
         "多余的参数：yes"},
        {{"filter", "--surname", "张", "--strokes", "plain", "--second-strokes", "10-5"},
         "--second-strokes：最小值不能大于最大值"},
        {{"filter", "--surname", "张", "--strokes", "kangxi", "--total-strokes", "30-12"},
         "--total-strokes：最小值不能大于最大值"},
        {{"numerology-filter", "--surname", "张", "--person", "abc,100,-5"}, "不认识：abc"},
        {{"numerology-filter", "--surname", "张", "--earth", "1,82"}, "1 到 81 之间的数字，不认识：82"},
        {{"numerology-filter", "--surname", "张", "--total", "0"}, "不认识：0"},
        {{"profile", "save", "--surname", "〇"}, "“〇”没有康熙笔画数，不能用作姓氏"},
        {{"profile", "save", "--fixed", "2:〇"}, "“〇”没有康熙笔画数，不能用于取名"},
        {{"score", "张〇"}, "名字须为二到四个汉字：张〇"},
    };
    for (const auto& [args, message] : cases) {
        const CliRun run = Run(args);
        EXPECT_EQ(run.code, 2) << args[0];
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << args[0];
    }
    EXPECT_EQ(ReadFileBytes(settings()), saved);
}

TEST_F(LooseInputsTest, ARunTakesTheSavedGenderAndWithoutOneAsksForIt) {
    const std::vector<std::string> generate = {"--json", "generate",   "--surname", "李",     "--length",
                                               "三字",   "--attempts", "20",        "--seed", "1"};
    const CliRun unknown = Run(generate);
    EXPECT_EQ(unknown.code, 2);
    EXPECT_EQ(unknown.err, "请用 --gender 男|女 给出宝宝的性别（尚未保存宝宝信息）\n");
    EXPECT_EQ(unknown.out, "");

    ASSERT_EQ(Run({"profile", "save", "--surname", "李", "--gender", "女"}).code, 0);
    const CliRun girls = Run(generate);
    ASSERT_EQ(girls.code, 0) << girls.err;
    auto withGender = generate;
    withGender.insert(withGender.end(), {"--gender", "女"});
    auto names = [](const CliRun& run) {
        std::vector<std::string> list;
        for (const auto& row : run.objects()) list.push_back(row["name"]);
        return list;
    };
    const CliRun given = Run(withGender);
    ASSERT_FALSE(names(girls).empty());
    EXPECT_EQ(names(given), names(girls)) << "the saved gender, as if it were given";
}

TEST_F(LooseInputsTest, CompatibilityIdeographsAreTheirOrdinaryCharacters) {
    const CliRun ordinary = Run({"--json", "score", "张郎"});
    const CliRun compatibility = Run({"--json", "score", "张" + kCompatibilityLang});
    ASSERT_EQ(compatibility.code, 0) << compatibility.err;
    EXPECT_EQ(compatibility.out, ordinary.out);

    // In a combination text too, where 〇 is left out: it has no stroke count to score.
    const CliRun combined = Run({"--json", "combine", "--surname", "李", "〇" + kCompatibilityLang});
    ASSERT_EQ(combined.code, 0) << combined.err;
    std::vector<std::string> names;
    for (const auto& row : combined.objects())
        names.push_back(row["name"]);
    EXPECT_EQ(names, std::vector<std::string>{"李郎郎"});
}

TEST_F(LooseInputsTest, AnAgeWithALeadingZeroIsTheAgeNotABadWish) {
    const CliRun zero = Run({"conceive", "021", "小王子"});
    ASSERT_EQ(zero.code, 0) << zero.err;
    EXPECT_EQ(zero.out, Run({"conceive", "21", "小王子"}).out);
    const CliRun wish = Run({"conceive", "21", "小孩"});
    EXPECT_EQ(wish.code, 2);
    EXPECT_NE(wish.err.find("小王子 或 小公主"), std::string::npos) << wish.err;
}
