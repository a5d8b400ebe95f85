#include "core/generation/GenerationMode.h"
#include "core/generation/GenerationRun.h"
#include "core/generation/PoolDraw.h"
#include "core/generation/Pools.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace seldora;

TEST(Pools, HaveTheirSizesAndOnlyDistinctTwoByteCharacters) {
    const std::vector<std::pair<std::string_view, size_t>> pools = {
        {MalePool, 540}, {FemalePool, 431}, {StarMalePool, 318}, {StarFemalePool, 260}};
    for (auto [pool, size] : pools) {
        const auto chars = Utf8Characters(pool);
        EXPECT_EQ(chars.size(), size);
        EXPECT_EQ(std::set<std::string>(chars.begin(), chars.end()).size(), size);
        EXPECT_EQ(static_cast<size_t>(GbkLength(pool)), size * 2);
        EXPECT_EQ(ToGbk(pool).size(), size * 2);
    }
}

TEST(PoolDraw, FirstAndLastCharacterComeUpHalfAsOften) {
    const CharacterPool pool("甲乙丙丁戊");
    Random random(42);
    std::map<std::string, int> counts;
    const int draws = 80000;
    for (int i = 0; i < draws; ++i) ++counts[DrawPoolCharacter(pool, random)];
    // L = 10 bytes, r in 1..8: 甲 from r=1, 戊 from r=8; the others from two values each.
    EXPECT_NEAR(counts["甲"], draws / 8.0, draws * 0.01);
    EXPECT_NEAR(counts["乙"], draws / 4.0, draws * 0.015);
    EXPECT_NEAR(counts["丁"], draws / 4.0, draws * 0.015);
    EXPECT_NEAR(counts["戊"], draws / 8.0, draws * 0.01);
}

TEST(PoolDraw, EveryCharacterOfALargePoolTurnsUp) {
    const CharacterPool& pool = PoolFor(NameShape::Boy3, false);
    Random random(7);
    std::set<std::string> seen;
    for (int i = 0; i < 20000; ++i) seen.insert(DrawPoolCharacter(pool, random));
    EXPECT_EQ(seen.size(), pool.size());
}

struct DrawCase {
    NameShape shape;
    bool fixed;
    const char* position;
    bool single;
    const char* pattern; // D = drawn, F = the fixed text; "A"/"B"/"C" = that setting error
};

TEST(PoolDraw, TheDrawTableForEveryShapeSettingAndSurname) {
    const std::vector<DrawCase> cases = {
        {NameShape::Boy2, false, "3", true, "D"},       {NameShape::Girl2, false, "2", false, "D"},
        {NameShape::Boy2, true, "2", true, "F"},        {NameShape::Girl2, true, "2", false, "F"},
        {NameShape::Boy2, true, "3", true, "A"},        {NameShape::Girl2, true, "4", false, "A"},
        {NameShape::Boy3, false, "2", true, "DD"},      {NameShape::Girl3, false, "2", false, "D"},
        {NameShape::Boy3, true, "2", true, "FD"},       {NameShape::Girl3, true, "2", false, "B"},
        {NameShape::Boy3, true, "3", true, "DF"},       {NameShape::Girl3, true, "4", true, "DF"},
        {NameShape::Boy3, true, "3", false, "F"},       {NameShape::Girl3, true, "4", false, "F"},
        {NameShape::Boy4, false, "2", true, "DDD"},     {NameShape::Girl4, false, "4", false, "DD"},
        {NameShape::Boy4, true, "2", true, "FDD"},      {NameShape::Girl4, true, "2", false, "C"},
        {NameShape::Boy4, true, "3", true, "DFD"},      {NameShape::Girl4, true, "3", false, "FD"},
        {NameShape::Boy4, true, "4", true, "DDF"},      {NameShape::Girl4, true, "4", false, "DF"},
    };
    const CharacterPool pool("甲乙丙丁戊");
    for (const auto& c : cases) {
        Random random(1);
        FixedCharacter fixed{c.fixed, c.position, "玉"};
        GivenNameDraw draw = DrawGivenName(c.shape, pool, fixed, c.single, random);
        const std::string pattern = c.pattern;
        const std::string label = std::to_string(static_cast<int>(c.shape)) + " " + c.position + " " + pattern;
        if (pattern == "A" || pattern == "B" || pattern == "C") {
            const char* text = pattern == "A"   ? kErrorTwoCharacterFixed
                               : pattern == "B" ? kErrorThreeCharacterFixed
                                                : kErrorCompoundSecondFixed;
            EXPECT_EQ(draw.error, std::string(text) + "玉") << label;
            EXPECT_TRUE(draw.characters.empty()) << label;
            continue;
        }
        ASSERT_EQ(draw.characters.size(), pattern.size()) << label;
        EXPECT_TRUE(draw.error.empty()) << label;
        for (size_t i = 0; i < pattern.size(); ++i) {
            if (pattern[i] == 'F') EXPECT_EQ(draw.characters[i], "玉") << label;
            else EXPECT_NE(std::string("甲乙丙丁戊").find(draw.characters[i]), std::string::npos) << label;
        }
    }
}

TEST(PoolDraw, TheFixedTextIsTakenAsTyped) {
    Random random(3);
    const CharacterPool pool("甲乙丙");
    GivenNameDraw draw = DrawGivenName(NameShape::Girl3, pool, {true, "3", "玉兰"}, false, random);
    EXPECT_EQ(draw.characters, std::vector<std::string>{"玉兰"});
}

TEST(GenerationMode, ParametersAndThresholds) {
    EXPECT_EQ(RunParametersOf(GenerationMode::Classic).attempts, 5000);
    EXPECT_EQ(RunParametersOf(GenerationMode::HighScore).attempts, 2000);
    EXPECT_EQ(RunParametersOf(GenerationMode::Star).attempts, 2000);
    EXPECT_STREQ(RunParametersOf(GenerationMode::Star).notes[2], "");
    EXPECT_EQ(ScoreThreshold(GenerationMode::Classic, "二字", true), 0);
    EXPECT_EQ(ScoreThreshold(GenerationMode::HighScore, "三字", false), 89);
    EXPECT_EQ(ScoreThreshold(GenerationMode::HighScore, "二字", false), 80);
    EXPECT_EQ(ScoreThreshold(GenerationMode::HighScore, "四字", true), 80);
    EXPECT_EQ(ModeText(GenerationMode::Star), "明星");
    EXPECT_EQ(NameShapeOf(true, "四字"), NameShape::Boy4);
    EXPECT_EQ(NameShapeOf(false, "二字"), NameShape::Girl2);
}
