// The derivation of Kangxi counts on a small Unihan extract: which form counts, which radical strokes.
#include "tools/refdb/KangxiDerivation.h"

#include <gtest/gtest.h>

using namespace refdb;

namespace {

// Unihan lines for a handful of characters, as the package writes them.
const char* kUnihan = "U+6C5F\tkRSKangXi\t85.3\nU+6C5F\tkTotalStrokes\t6\n"         // 江
                      "U+5F20\tkRSKangXi\t57.4\nU+5F20\tkTotalStrokes\t7\n"         // 张
                      "U+5F35\tkRSKangXi\t57.8\nU+5F35\tkTotalStrokes\t11\n"        // 張
                      "U+8303\tkRSKangXi\t140.5\nU+8303\tkTotalStrokes\t8\n"        // 范
                      "U+7BC4\tkRSKangXi\t118.9\nU+7BC4\tkTotalStrokes\t15\n"       // 範
                      "U+738B\tkRSKangXi\t96.-1\nU+738B\tkTotalStrokes\t4\n"        // 王
                      "U+90A6\tkRSKangXi\t163.4\nU+90A6\tkTotalStrokes\t6\n"        // 邦
                      "U+9633\tkRSKangXi\t170.4\nU+9633\tkTotalStrokes\t6\n"        // 阳
                      "U+967D\tkRSKangXi\t170.9\nU+967D\tkTotalStrokes\t12\n"       // 陽
                      "U+80B2\tkRSKangXi\t130.4\nU+80B2\tkTotalStrokes\t8\n"        // 育
                      "U+670D\tkRSKangXi\t74.4\nU+670D\tkTotalStrokes\t8\n"         // 服
                      "U+7EA2\tkRSUnicode\t120'.3\nU+7EA2\tkTotalStrokes\t6\n"      // 红: simplified radical only
                      "U+4E2A\tkRSUnicode\t2.2\nU+4E2A\tkTotalStrokes\t3\n";        // 个: no Kangxi position

struct Fixture {
    Fixture() : derivation(unihan, s2t, radicals) {
        unihan.addText(kUnihan);
        derivation.setFixed({{"江", 7}, {"干", 11}});
        derivation.setSurnameForms({{"范", "范"}});
    }
    UnihanData unihan;
    CharacterCandidates s2t = {{"张", {"張"}}, {"范", {"範", "范"}}, {"阳", {"陽"}}};
    RadicalTable radicals = RadicalTable::load(std::string(SELDORA_SOURCE_DIR) + "/data/chars/radicals.tsv");
    KangxiDerivation derivation;
};

} // namespace

TEST(KangxiDerivation, CountsTheTraditionalFormWithFullRadicals) {
    Fixture f;
    const std::tuple<const char*, int, const char*> cases[] = {
        {"张", 11, "張"}, // 弓 3 + 8, counted as 張
        {"阳", 17, "陽"}, // left 阝 is 阜 8
        {"邦", 11, "邦"}, // right 阝 is 邑 7
        {"育", 10, "育"}, // 月 as 肉 6
        {"服", 8, "服"},  // the radical 月 itself: 4
        {"王", 4, "王"},  // 玉 5 and one stroke less: a character that is its own radical
        {"范", 11, "范"}, // a surname keeps its own form (範 would give 15)
        {"个", 3, "个"},  // kRSUnicode stands in for a missing Kangxi position
    };
    for (const auto& [c, n, form] : cases) {
        const KangxiCount k = f.derivation.count(c);
        EXPECT_EQ(k.count, n) << c;
        EXPECT_EQ(k.form, form) << c;
    }
    EXPECT_EQ(f.derivation.count("范").surnameForm, true);
}

TEST(KangxiDerivation, FixedPointsAndFallbacks) {
    Fixture f;
    // A fixed point that the derivation confirms keeps the derivation as its explanation.
    EXPECT_EQ(f.derivation.count("江").source, KangxiCount::Source::Radical);
    EXPECT_TRUE(f.derivation.count("江").fixed);
    EXPECT_EQ(f.derivation.count("干").count, 11); // fixed even without Unihan data
    EXPECT_EQ(f.derivation.count("干").source, KangxiCount::Source::Fixed);
    // A simplified radical has no Kangxi strokes: the character's own count serves.
    const KangxiCount red = f.derivation.count("红");
    EXPECT_EQ(red.source, KangxiCount::Source::Plain);
    EXPECT_EQ(red.count, 6);
    EXPECT_EQ(f.derivation.count("𠀀").count, 0);
}

TEST(Unihan, FieldParsers) {
    EXPECT_EQ(ParseReadings("1494.100:zhōng 1501.040:zhòng"), (std::vector<std::string>{"zhōng", "zhòng"}));
    EXPECT_EQ(ParseReadings("10028.100:zhōng,zhòng 1.1:zhōng"), (std::vector<std::string>{"zhōng", "zhòng"}));
    EXPECT_EQ(ParseReadings(""), std::vector<std::string>{});
    const auto rs = ParseRadicalStrokes("120'.3 120.4");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->radical, 120);
    EXPECT_TRUE(rs->simplifiedRadical);
    EXPECT_EQ(rs->residual, 3);
    EXPECT_EQ(ParseRadicalStrokes("96.-1")->residual, -1);
    EXPECT_FALSE(ParseRadicalStrokes("abc"));
    EXPECT_FALSE(ParseRadicalStrokes("300.1"));
    EXPECT_EQ(ParseStrokeCount("9 10"), 9);
    EXPECT_EQ(ParseCodePoints("U+5F35 U+5F20"), (std::vector<char32_t>{0x5F35, 0x5F20}));
    EXPECT_EQ(ParseStandardNumber("2013:6602"), 6602);
    for (const char* bad : {"", "2013", "2013:", "2013:x", "2013:-5", "2013:0"}) EXPECT_EQ(ParseStandardNumber(bad), 0) << bad;
    UnihanData unihan;
    unihan.addText("U+3447\tkTGH\t2013:6602\r\nU+4E00\tkTGH\t2013:1\nU+4E01\tkGB0\t1234\n");
    EXPECT_TRUE(unihan.find(0x3447)->tgh);
    EXPECT_EQ(unihan.find(0x3447)->tghNumber, 6602);
    EXPECT_EQ(unihan.find(0x4E00)->tghNumber, 1);
    EXPECT_EQ(unihan.find(0x4E01)->tghNumber, 0);
}
