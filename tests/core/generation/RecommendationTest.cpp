// One name's recommendation part by part, over the program's own tables and poems: each part gives its
// points for what the name is, with the reason a parent reads.
#include "core/generation/Recommendation.h"
#include "core/chars/CharElement.h"
#include "core/chars/CharTables.h"
#include "core/generation/RecommendedNames.h"
#include "core/text/Utf8.h"
#include "support/ShippedDatabase.h"

#include <gtest/gtest.h>

using namespace seldora;

namespace {

enum Part { Grid, Favourable, Common, Sound, Writing, Source };

class RecommendationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_shipped = new test::ShippedDatabase; }
    static void TearDownTestSuite() { delete s_shipped; }

    static Recommendation Judge(const std::string& name, const std::string& surname, const std::string& favourable) {
        return RecommendName(s_shipped->db(), s_shipped->tables(), name, surname, favourable);
    }
    // The first character of the table of general standard characters at `number`.
    static std::string StandardCharacter(int number) {
        for (char32_t cp = 0x4E00; cp <= 0x9FFF; ++cp)
            if (CharTables::embedded().standardNumber(cp) == number) return EncodeUtf8(cp);
        return {};
    }

    static test::ShippedDatabase* s_shipped;
    const RecommendWeights& w = RecommendWeights::Shipped();
};

test::ShippedDatabase* RecommendationTest::s_shipped = nullptr;

} // namespace

TEST_F(RecommendationTest, SoundLosesForEachFault) {
    struct Case {
        std::string name, surname;
        double points;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"李雅琪", "李", w.sound - w.soundThird, "声调3-3-2（仄仄平）：“李雅”两个三声相连"},
        {"李丽华", "李", w.sound - w.soundDistinct, "声调3-4-2（仄仄平）：“李丽”相邻同音"},
        {"王旺", "王", w.sound - w.soundDistinct, "声调2-4（平仄）：“王旺”相邻同音"},
        {"王明华", "王", w.sound - w.soundVaried - w.soundPattern, "声调2-2-2（平平平）：声调全同，平仄欠起伏"},
        {"李明华", "李", w.sound, "声调3-2-2（仄平平），读来起伏顺口"},
        // A surname's own reading counts: 单 is shàn, and 单善 two neighbours of one sound.
        {"单善文", "单", w.sound - w.soundDistinct, "声调4-4-2（仄仄平）：“单善”相邻同音"},
    };
    for (const Case& c : cases) {
        const Recommendation r = Judge(c.name, c.surname, "金");
        ASSERT_TRUE(r.recommended) << c.name;
        EXPECT_DOUBLE_EQ(r.parts[Sound].points, c.points) << c.name;
        EXPECT_EQ(r.parts[Sound].reason, c.reason) << c.name;
    }
}

TEST_F(RecommendationTest, TheFavourableElementCountsInTheGivenNameOnly) {
    const std::string ming = CharElement("明"), hua = CharElement("华"), li = CharElement("李");
    ASSERT_NE(ming, hua);
    std::string missing;
    for (const char* e : {"金", "木", "水", "火", "土"})
        if (e != ming && e != hua && e != li) missing = e;
    struct Case {
        std::string favourable;
        double share;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {ming, 1, "名字五行含喜用神" + ming},
        {ming + hua, 1, ""},
        {ming + missing, 0.5, "，不含" + missing},
        {missing, 0, "名字五行不含喜用神" + missing},
        // The surname's element is the family's: it never counts.
        {li, 0, "名字五行不含喜用神" + li},
        {"", 0, "未定喜用神"},
    };
    for (const Case& c : cases) {
        const Recommendation r = Judge("李明华", "李", c.favourable);
        EXPECT_DOUBLE_EQ(r.parts[Favourable].points, w.favourable * c.share) << c.favourable;
        EXPECT_NE(r.parts[Favourable].reason.find(c.reason), std::string::npos) << r.parts[Favourable].reason;
    }
    // Three favourable elements and two given characters: two of them in the name earn everything.
    EXPECT_DOUBLE_EQ(Judge("李明华", "李", ming + hua + missing).parts[Favourable].points, w.favourable);
}

TEST_F(RecommendationTest, CommonCharactersEarnTheMost) {
    const std::string second = StandardCharacter(5000), third = StandardCharacter(7000);
    ASSERT_FALSE(second.empty() || third.empty());
    struct Case {
        std::string given;
        double share;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"明华", 1, "“明”“华”都是一级常用字"},
        {"明", 1, "“明”是一级常用字"},
        {"明" + second, (1 + w.level2) / 2, "“" + second + "”是二级字"},
        {third + "明", (w.level3 + 1) / 2, "“" + third + "”是三级字，少见"},
        // 㐀 (U+3400) is in no table of common characters.
        {"明㐀", (1 + w.outside) / 2, "“㐀”不在通用规范汉字表中"},
    };
    for (const Case& c : cases) {
        const Recommendation r = Judge("李" + c.given, "李", "金");
        ASSERT_TRUE(r.recommended) << c.given;
        EXPECT_DOUBLE_EQ(r.parts[Common].points, w.common * c.share) << c.given;
        EXPECT_EQ(r.parts[Common].reason, c.reason);
    }
}

TEST_F(RecommendationTest, WritingAndSourceAndGrid) {
    const Recommendation easy = Judge("李一", "李", "金");
    EXPECT_DOUBLE_EQ(easy.parts[Writing].points, w.writing);
    EXPECT_EQ(easy.parts[Writing].reason, "名字共1画，好写");
    const Recommendation hard = Judge("李馨鑫", "李", "金");
    EXPECT_DOUBLE_EQ(hard.parts[Writing].points, 0);
    EXPECT_EQ(hard.parts[Writing].reason, "名字共44画，笔画多，难写");

    const Recommendation moon = Judge("李明月", "李", "金");
    EXPECT_DOUBLE_EQ(moon.parts[Source].points, w.source);
    const std::string moonReason = moon.parts[Source].reason;
    EXPECT_GE(std::stoi(moonReason), w.sourcePoems) << moonReason;
    EXPECT_EQ(moonReason.substr(moonReason.find("首")), "首古诗中有“明月”相连");
    // 风吴 meet in a poem or two only where one word ends and the next begins: no source.
    const Recommendation meeting = Judge("李风吴", "李", "金");
    EXPECT_DOUBLE_EQ(meeting.parts[Source].points, 0);
    EXPECT_EQ(meeting.parts[Source].reason, "古诗中少见“风吴”相连");
    const Recommendation none = Judge("李鑫淼", "李", "金");
    EXPECT_DOUBLE_EQ(none.parts[Source].points, 0);
    EXPECT_EQ(none.parts[Source].reason, "古诗中未见“鑫淼”相连");

    for (const Recommendation& r : {easy, hard, moon, none}) {
        const int score = std::stoi(r.parts[Grid].reason.substr(std::string("五格评分").size()));
        EXPECT_DOUBLE_EQ(r.parts[Grid].points, w.grid * std::clamp((score - w.gridFloor) / (100 - w.gridFloor), 0.0, 1.0));
    }
}

TEST_F(RecommendationTest, TheGuardLeavesNoRecommendation) {
    const Recommendation r = Judge("杨伟", "杨", "金");
    EXPECT_FALSE(r.recommended);
    EXPECT_TRUE(r.parts.empty());
    ASSERT_FALSE(r.refused.empty());
    EXPECT_NE(RecommendationTip(r).find("阳痿"), std::string::npos);
    EXPECT_NE(RecommendationSection(r).find("不推荐"), std::string::npos);
    // A name of the wrong family or length cannot be judged at all.
    for (const char* name : {"王明华", "李", "李明华光耀"}) {
        const Recommendation other = Judge(name, "李", "金");
        EXPECT_FALSE(other.recommended) << name;
        EXPECT_EQ(RecommendationSection(other), "") << name;
    }
}

TEST_F(RecommendationTest, TheTipAndTheSectionShowEveryPart) {
    const Recommendation r = Judge("李明华", "李", "火");
    ASSERT_TRUE(r.recommended);
    const std::string tip = RecommendationTip(r);
    EXPECT_EQ(tip.rfind("推荐度 " + std::to_string(r.value) + "\n", 0), 0u);
    const std::string section = RecommendationSection(r);
    for (const RecommendPart& p : r.parts) {
        EXPECT_NE(tip.find(p.reason), std::string::npos) << p.reason;
        EXPECT_NE(section.find(p.title), std::string::npos) << p.title;
        EXPECT_NE(section.find(p.reason), std::string::npos) << p.reason;
    }
}
