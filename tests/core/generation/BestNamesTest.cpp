// Every high-score name of a profile at once, checked against the score of each name one by one.
#include "core/generation/BestNames.h"
#include "core/generation/AttributeTexts.h"
#include "core/generation/BadNameGuard.h"
#include "core/numerology/NameScore.h"
#include "core/numerology/NumerologyTables.h"
#include "core/text/Utf8.h"
#include "support/ShippedDatabase.h"

#include <gtest/gtest.h>

#include <set>

using namespace seldora;

namespace {

class BestNamesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_shipped = new test::ShippedDatabase;
        s_tables = &s_shipped->tables();
    }
    static void TearDownTestSuite() { delete s_shipped; }

    static GenerationSettings Settings(const std::string& surname, NameShape shape,
                                       const std::string& length) {
        GenerationSettings s;
        s.surname = surname;
        s.shape = shape;
        s.nameLength = length;
        return s;
    }

    static test::ShippedDatabase* s_shipped;
    static NumerologyTables* s_tables;
};

test::ShippedDatabase* BestNamesTest::s_shipped = nullptr;
NumerologyTables* BestNamesTest::s_tables = nullptr;

} // namespace

TEST_F(BestNamesTest, KeepsExactlyThePoolPairsThatScoreHighEnough) {
    // The whole girls' pool for 李, three characters: what the search keeps is what scoring each name
    // one by one keeps, and every score is the name's own.
    GenerationSettings settings = Settings("李", NameShape::Girl3, "三字");
    BestNameSearch search(settings, *s_tables, 90);
    ASSERT_EQ(search.error(), "");
    const CharacterPool& pool = PoolFor(NameShape::Girl3, false);
    ASSERT_EQ(search.total(), pool.size() * pool.size());
    search.run();
    // The guard takes out the well-scored names it holds something against (李若智 = 弱智, …).
    std::set<std::string> expected;
    uint64_t guarded = 0;
    for (const std::string& a : pool.characters())
        for (const std::string& b : pool.characters())
            if (NameScore(*s_tables, "李" + a + b, "李") >= 90) {
                const bool ok = BadNameGuard::Shipped().accepts("李" + a + b, "李");
                if (ok) expected.insert("李" + a + b);
                guarded += ok ? 0 : 1;
            }
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(search.guarded(), guarded);
    const std::vector<BestName> found = search.results();
    std::set<std::string> names;
    for (const BestName& n : found) {
        names.insert(n.fullName);
        EXPECT_EQ(n.score, NameScore(*s_tables, n.fullName, "李")) << n.fullName;
    }
    EXPECT_EQ(names.size(), found.size()); // no name twice
    EXPECT_EQ(names, expected);
}

TEST_F(BestNamesTest, ListsBestFirstAndKeepsPoolOrderAmongEqualScores) {
    BestNameSearch whole(Settings("王", NameShape::Boy3, "三字"), *s_tables, 88);
    whole.run();
    const std::vector<BestName> found = whole.results();
    ASSERT_GT(found.size(), 10u);
    // Scored in uneven steps, the search finds the same names in the same order.
    BestNameSearch stepped(Settings("王", NameShape::Boy3, "三字"), *s_tables, 88);
    for (uint64_t step = 1; !stepped.finished(); step = step * 3 + 7)
        stepped.step(step);
    const std::vector<BestName> again = stepped.results();
    ASSERT_EQ(again.size(), found.size());
    const CharacterPool& pool = PoolFor(NameShape::Boy3, false);
    auto poolIndex = [&](const std::string& name) {
        const auto chars = Utf8Characters(name);
        auto at = [&](const std::string& c) {
            return std::find(pool.characters().begin(), pool.characters().end(), c) -
                   pool.characters().begin();
        };
        return at(chars[1]) * 10000 + at(chars[2]);
    };
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(again[i].fullName, found[i].fullName);
        if (i == 0) continue;
        ASSERT_GE(found[i - 1].score, found[i].score);
        if (found[i - 1].score == found[i].score) {
            EXPECT_LT(poolIndex(found[i - 1].fullName), poolIndex(found[i].fullName));
        }
    }
}

TEST_F(BestNamesTest, EveryKeptNameHoldsTheWantedElements) {
    GenerationSettings settings = Settings("李", NameShape::Girl3, "三字");
    settings.elements = {true, false, true, false, false}; // 金, 水
    BestNameSearch withElements(settings, *s_tables, 85);
    withElements.run();
    BestNameSearch without(Settings("李", NameShape::Girl3, "三字"), *s_tables, 85);
    without.run();
    size_t expected = 0;
    for (const BestName& n : without.results()) {
        const std::string text = ElementText(n.fullName);
        if (text.find("金") != std::string::npos && text.find("水") != std::string::npos) ++expected;
    }
    ASSERT_GT(expected, 0u);
    EXPECT_LT(expected, without.kept());
    EXPECT_EQ(withElements.kept(), expected);
    for (const BestName& n : withElements.results()) {
        const std::string text = ElementText(n.fullName);
        EXPECT_NE(text.find("金"), std::string::npos) << n.fullName;
        EXPECT_NE(text.find("水"), std::string::npos) << n.fullName;
    }
}

TEST_F(BestNamesTest, ShapesSurnamesAndTheFixedCharacter) {
    const uint64_t boys = PoolFor(NameShape::Boy3, false).size();
    const uint64_t girls = PoolFor(NameShape::Girl3, false).size();
    struct Case {
        const char* surname;
        NameShape shape;
        const char* length;
        bool fixed;
        const char* position;
        uint64_t total;
        int fixedAt;       // character index of 玉 in every name, -1 for none
        size_t characters; // of every full name
    };
    const Case cases[] = {
        {"李", NameShape::Boy3, "三字", false, "2", boys * boys, -1, 3},
        {"李", NameShape::Girl3, "三字", false, "2", girls * girls, -1, 3},
        {"欧阳", NameShape::Boy3, "三字", false, "2", boys, -1, 3},
        {"欧阳", NameShape::Boy4, "四字", false, "2", boys * boys, -1, 4},
        {"李", NameShape::Girl4, "四字", true, "3", girls * girls, 2, 4},
        {"李", NameShape::Girl4, "四字", true, "2", girls * girls, 1, 4},
        {"欧阳", NameShape::Boy4, "四字", true, "4", boys, 3, 4},
        {"李", NameShape::Boy3, "三字", true, "3", boys, 2, 3},
        {"李", NameShape::Boy2, "二字", false, "2", boys, -1, 2},
        {"李", NameShape::Boy2, "二字", true, "2", 1, 1, 2},
        {"欧阳", NameShape::Girl3, "三字", true, "3", 1, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.surname) + c.length + c.position);
        GenerationSettings settings = Settings(c.surname, c.shape, c.length);
        settings.fixed = {c.fixed, c.position, "玉"};
        BestNameSearch search(settings, *s_tables, 0);
        ASSERT_EQ(search.error(), "");
        EXPECT_EQ(search.total(), c.total);
        search.run();
        // Every candidate scores at least 0: it is kept unless the guard holds something against it.
        EXPECT_EQ(search.kept() + search.guarded(), c.total);
        for (const BestName& n : search.results()) {
            const auto chars = Utf8Characters(n.fullName);
            ASSERT_EQ(chars.size(), c.characters) << n.fullName;
            EXPECT_EQ(n.fullName.rfind(c.surname, 0), 0u) << n.fullName;
            if (c.fixedAt >= 0) {
                EXPECT_EQ(chars[static_cast<size_t>(c.fixedAt)], "玉") << n.fullName;
            }
        }
    }
}

TEST_F(BestNamesTest, RefusesWhatTheDrawRefusesAndFourDrawnPlaces) {
    struct Case {
        const char* surname;
        NameShape shape;
        bool fixed;
        const char* position;
        const char* fixedText;
        std::string error;
    };
    const Case cases[] = {
        {"李", NameShape::Boy4, false, "2", "玉", kTooManyCandidates},
        {"欧阳", NameShape::Boy3, true, "2", "玉", std::string(kErrorThreeCharacterFixed) + "玉"},
        {"欧阳", NameShape::Girl4, true, "2", "玉", std::string(kErrorCompoundSecondFixed) + "玉"},
        {"李", NameShape::Boy2, true, "3", "玉", std::string(kErrorTwoCharacterFixed) + "玉"},
        {"李", NameShape::Boy3, true, "3", "a", "勾选自定义某字时，请输入一个汉字"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.surname);
        GenerationSettings settings = Settings(c.surname, c.shape, "");
        settings.fixed = {c.fixed, c.position, c.fixedText};
        BestNameSearch search(settings, *s_tables, 90);
        EXPECT_EQ(search.error(), c.error);
        EXPECT_EQ(search.total(), 0u);
        EXPECT_TRUE(search.finished());
    }
    BestNameSearch noSurname(Settings("", NameShape::Boy3, "三字"), *s_tables, 90);
    EXPECT_NE(noSurname.error(), "");
}

TEST_F(BestNamesTest, StoresRecordsOnceAsHighScoreNames) {
    test::ShippedDatabase shipped;
    NameDatabase& db = shipped.db();
    NumerologyTables& tables = shipped.tables();
    const CandidateJudge judge = CandidateJudgeFor(tables);
    GenerationSettings settings = Settings("张", NameShape::Boy2, "二字");
    BestNameSearch search(settings, tables, HighScoreMinimum("二字", false));
    search.run();
    const auto records = BestNameRecords(judge, "张", search.results());
    ASSERT_FALSE(records.empty());
    for (const NameRecord& r : records) {
        EXPECT_EQ(r.mode, "高分");
        EXPECT_GE(r.score, 81);
        EXPECT_EQ(r.elements, ElementText(r.name));
        EXPECT_EQ(r.grids, GridText(r.name, "张"));
    }
    const std::vector<bool> first = StoreNameRecords(db, records);
    EXPECT_EQ(std::count(first.begin(), first.end(), true), static_cast<long>(records.size()));
    const std::vector<bool> second = StoreNameRecords(db, records);
    EXPECT_EQ(std::count(second.begin(), second.end(), true), 0);
    EXPECT_EQ(db.namesOfSurname("张", "高分").size(), records.size());
}

TEST(HighScoreMinimumTest, FollowsTheHighScoreThreshold) {
    EXPECT_EQ(HighScoreMinimum("三字", false), 90);
    EXPECT_EQ(HighScoreMinimum("四字", false), 90);
    EXPECT_EQ(HighScoreMinimum("二字", false), 81);
    EXPECT_EQ(HighScoreMinimum("三字", true), 81);
}

TEST_F(BestNamesTest, TheGuardTakesOutARejectedNameOnlyWhileOn) {
    // 杨 with 伟 fixed: one candidate, 杨伟, which reads 阳痿.
    GenerationSettings settings = Settings("杨", NameShape::Boy2, "二字");
    settings.fixed = {true, "2", "伟"};
    BestNameSearch guarded(settings, *s_tables, 0);
    guarded.run();
    EXPECT_TRUE(guarded.results().empty());
    EXPECT_EQ(guarded.guarded(), 1u);
    settings.guard = false;
    BestNameSearch open(settings, *s_tables, 0);
    open.run();
    ASSERT_EQ(open.results().size(), 1u);
    EXPECT_EQ(open.results()[0].fullName, "杨伟");
}
