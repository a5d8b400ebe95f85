#include "core/generation/CharacterPairs.h"
#include "core/generation/PoemClauses.h"

#include <gtest/gtest.h>

using namespace seldora;

TEST(CharacterPairs, ExtractKeepsOnlyChineseCharactersWithAReading) {
    struct Case {
        const char* input;
        const char* expected;
    };
    const Case cases[] = {
        {"明 亮,abc", "明亮"},
        {"明明", "明明"},
        {"", ""},
        {"abc, 123!?", ""},
        {"ＡＢＣ１２３　，。！？、“”《》", ""},
        {"春眠不觉晓，处处闻啼鸟。", "春眠不觉晓处处闻啼鸟"},
        {"\t王\r\n小\n明 ", "王小明"},
        {"𠀀明", "明"}, // a character beyond GBK cannot be scored
    };
    for (const Case& c : cases) EXPECT_EQ(ExtractChineseCharacters(c.input), c.expected) << c.input;
}

TEST(CharacterPairs, EveryOrderedPairFirstByFirstCharacter) {
    EXPECT_EQ(PairedGivenNames("明亮"), (std::vector<std::string>{"明明", "明亮", "亮明", "亮亮"}));
    EXPECT_EQ(PairedGivenNames("明明"), (std::vector<std::string>{"明明", "明明", "明明", "明明"}));
    EXPECT_TRUE(PairedGivenNames("").empty());
    const std::string thirty = "天地玄黄宇宙洪荒日月盈昃辰宿列张寒来暑往秋收冬藏闰余成岁律吕";
    const auto names = PairedGivenNames(thirty);
    ASSERT_EQ(names.size(), 900u);
    EXPECT_EQ(names[1], "天地");
    EXPECT_EQ(names[30], "地天");
    EXPECT_EQ(names[899], "吕吕");
}

TEST(PoemClauses, CutsAtCommasStopsAndQuestionMarksAndKeepsTheLineBreaks) {
    // Two lines of two clauses each: four rows, the last clause included.
    const auto rows = PoemCharacterRows("床前明月光，疑是地上霜。\r\n举头望明月，低头思故乡。");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].clause, "床前明月光");
    EXPECT_EQ(rows[3].clause, "低头思故乡");
    EXPECT_EQ(rows[2].characters, (std::vector<std::string>{"举", "头", "望", "明", "月"}));

    // The raw lines: "。\r\n" gives two breaks, which one replacement makes one; three stay two.
    EXPECT_EQ(PoemClauses("甲乙，丙丁。\r\n戊己"), (std::vector<std::string>{"甲乙", "丙丁", "戊己"}));
    EXPECT_EQ(PoemClauses("甲。\r\n\r\n乙"), (std::vector<std::string>{"甲", "", "乙"}));
}

TEST(PoemClauses, RowsTable) {
    struct Case {
        const char* text;
        std::vector<std::string> clauses;
    };
    const Case cases[] = {
        {"half,width.marks?甲乙", {"甲乙"}},                   // Latin-only clauses give no row
        {"何处？春江。", {"何处", "春江"}},
        {"关关雎鸠；在河之洲！", {"关关雎鸠；在河之洲！"}},  // only , . ? and their full forms cut
        {"白 日\u3000依山尽", {"白日依山尽"}},                 // spaces go
        {"明\uE01C月", {"明月"}},                              // the corpus's gap mark goes
        {"“善。”", {"“善"}},                                   // quotes stay but get no box
        {"，。？", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> clauses;
        for (const ClauseRow& row : PoemCharacterRows(c.text)) clauses.push_back(row.clause);
        EXPECT_EQ(clauses, c.clauses) << c.text;
    }
    const auto quoted = PoemCharacterRows("“善。”");
    ASSERT_EQ(quoted.size(), 1u);
    EXPECT_EQ(quoted[0].characters, std::vector<std::string>{"善"});
}
