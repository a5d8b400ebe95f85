/*
 * Drives GenerationRun against a numerology database created in a temporary directory, with a fake
 * CandidateJudge whose score and elements each test can steer. A run advances through attemptBatch
 * calls until finished(). Each accepted attempt reaches the callback as an AttemptOutcome, and its
 * stored flag tells whether the record went into the database. The GeneratedNameSet is shared by
 * every run in a test and drops names already produced until it is cleared. The tests cover score
 * thresholds, element filters, setting errors, stopping, attempt limits and the guard that rejects
 * names with a bad reading.
 */
#include "core/db/NameDatabase.h"
#include "core/generation/GenerationRun.h"
#include "core/generation/AttributeTexts.h"
#include "support/NumerologyDatabase.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <set>

using namespace seldora;

namespace {

// A judge whose score and elements are easy to steer from a test.
struct FakeJudge {
    // The default score of 70 is used by every test that does not replace scoreOf.
    std::function<int(const std::string&)> scoreOf = [](const std::string&) { return 70; };
    std::function<std::string(const std::string&)> elementsOf = [](const std::string&) { return "火-金-水"; };

    // The lambdas capture this and call scoreOf and elementsOf on every use. So a judge built once
    // sees later reassignments of those members, and the FakeJudge must outlive it. The second
    // argument is ignored.
    CandidateJudge judge() const {
        CandidateJudge j;
        j.score = [this](const std::string& name, const std::string&) { return scoreOf(name); };
        j.elements = [this](const std::string& name, const std::string&) { return elementsOf(name); };
        // Constant texts fill the record fields no test inspects; grids carries five numbers.
        j.pinyin = [](const std::string&, const std::string&) { return std::string("py "); };
        j.strokes = [](const std::string&, const std::string&) { return std::string("1-2-3"); };
        j.kangxi = [](const std::string&, const std::string&) { return std::string("1-2-3"); };
        j.grids = [](const std::string&, const std::string&) { return std::string("1,2,3,4,5"); };
        return j;
    }
};

class GenerationRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The database file is created with empty tables, then opened; a failed open stops the
        // test in SetUp.
        test::CreateNumerologyDatabase(m_dir / "newdata.dll", {}, {});
        ASSERT_TRUE(m_db.open(m_dir / "newdata.dll"));
    }

    // Only the surname 李, the shape and the length text are set; every other setting keeps its
    // default.
    GenerationSettings Settings(NameShape shape, const std::string& length) {
        GenerationSettings s;
        s.surname = "李";
        s.shape = shape;
        s.nameLength = length;
        return s;
    }

    // Runs to the end and returns the accepted rows in order.
    std::vector<AttemptOutcome> RunAll(GenerationRun& run, GenerationMode mode, std::string* error = nullptr) {
        std::vector<AttemptOutcome> rows;
        while (!run.finished()) {
            std::string e = run.attemptBatch(100, mode, [&](const AttemptOutcome& o) { rows.push_back(o); });
            // Only non-empty messages are written, so the last error reported survives the later
            // empty batches.
            if (error && !e.empty()) *error = e;
        }
        return rows;
    }

    test::TempDir m_dir;
    NameDatabase m_db;
    GeneratedNameSet m_generated;
    // The fixed seed makes the draws repeat from one test run to the next.
    Random m_random{11};
    FakeJudge m_fake;
};

} // namespace

TEST_F(GenerationRunTest, HighScoreThresholdDependsOnTheNameLength) {
    // Scores 81..89 pass only the lower threshold of two-character names.
    m_fake.scoreOf = [](const std::string& name) { return 81 + static_cast<int>(std::hash<std::string>{}(name) % 9); };
    CandidateJudge judge = m_fake.judge();
    GenerationRun two(Settings(NameShape::Boy2, "二字"), GenerationMode::HighScore, m_generated, m_random, judge, &m_db);
    auto rows = RunAll(two, GenerationMode::HighScore);
    ASSERT_FALSE(rows.empty());
    std::set<int> scores;
    for (const auto& r : rows) scores.insert(r.record.score);
    EXPECT_EQ(*scores.begin(), 81);
    EXPECT_EQ(*scores.rbegin(), 89);

    GenerationRun three(Settings(NameShape::Boy3, "三字"), GenerationMode::HighScore, m_generated, m_random, judge,
                        &m_db);
    EXPECT_TRUE(RunAll(three, GenerationMode::HighScore).empty());
}

TEST_F(GenerationRunTest, EveryTickedElementMustOccur) {
    m_fake.elementsOf = [](const std::string& name) {
        return std::hash<std::string>{}(name) % 2 ? std::string("金-木-火") : std::string("金-水-水");
    };
    CandidateJudge judge = m_fake.judge();
    GenerationSettings s = Settings(NameShape::Boy3, "三字");
    // Slots 0 and 2 are 金 and 水. 金-木-火 lacks 水, so only names judged 金-水-水 may pass.
    s.elements = {true, false, true, false, false}; // 金 and 水
    GenerationRun run(s, GenerationMode::Classic, m_generated, m_random, judge, &m_db);
    auto rows = RunAll(run, GenerationMode::Classic);
    ASSERT_FALSE(rows.empty());
    for (const auto& r : rows) EXPECT_EQ(r.record.elements, "金-水-水");
    // In a fresh run every accepted row is also stored.
    EXPECT_EQ(m_db.countNames(), static_cast<int>(rows.size()));
}

TEST_F(GenerationRunTest, RowsCarryTheWholeRecordAndTheModeText) {
    CandidateJudge judge = m_fake.judge();
    GenerationSettings starSettings = Settings(NameShape::Girl4, "四字");
    starSettings.star = true;
    GenerationRun star(starSettings, GenerationMode::Star, m_generated, m_random, judge, &m_db);
    auto rows = RunAll(star, GenerationMode::Star);
    ASSERT_FALSE(rows.empty());
    // The star pool for girls' four-character names; every given character must come from it.
    const CharacterPool& pool = PoolFor(NameShape::Girl4, true);
    std::set<std::string> poolChars(pool.characters().begin(), pool.characters().end());
    for (const auto& r : rows) {
        EXPECT_EQ(r.record.mode, "明星");
        EXPECT_EQ(r.record.surname, "李");
        auto chars = SplitCharacters(r.record.name);
        ASSERT_EQ(chars.size(), 4u);
        EXPECT_EQ(chars[0], "李");
        for (size_t i = 1; i < 4; ++i) EXPECT_TRUE(poolChars.count(chars[i])) << "girl star pool only";
    }
    // done() counts attempts, not rows: the star run always makes 2000 of them.
    EXPECT_EQ(star.done(), 2000);
}

TEST_F(GenerationRunTest, RepeatsAreDroppedUntilTheSetIsClearedAndStoredNamesNotDuplicated) {
    CandidateJudge judge = m_fake.judge();
    GenerationRun first(Settings(NameShape::Boy2, "二字"), GenerationMode::Classic, m_generated, m_random, judge, &m_db);
    auto firstRows = RunAll(first, GenerationMode::Classic);
    // 540 possible given names: 5000 attempts produce each at most once.
    EXPECT_LE(firstRows.size(), 540u);
    std::set<std::string> names;
    for (const auto& r : firstRows) EXPECT_TRUE(names.insert(r.record.name).second);

    GenerationRun again(Settings(NameShape::Boy2, "二字"), GenerationMode::Classic, m_generated, m_random, judge, &m_db);
    // The shared set still holds every name from the first run, so every draw is a repeat.
    EXPECT_TRUE(RunAll(again, GenerationMode::Classic).empty()) << "nothing new since the last save";

    m_generated.clear(); // a profile save
    GenerationRun afterSave(Settings(NameShape::Boy2, "二字"), GenerationMode::Classic, m_generated, m_random, judge,
                            &m_db);
    auto rows = RunAll(afterSave, GenerationMode::Classic);
    ASSERT_FALSE(rows.empty()) << "listed again";
    // After the clear, names are listed again, but a name already in the database is not written
    // twice. The count below is therefore the first run's names plus only the newly stored rows.
    for (const auto& r : rows) EXPECT_FALSE(r.stored && names.count(r.record.name)) << "but not stored twice";
    EXPECT_EQ(m_db.countNames(), static_cast<int>(names.size() + std::count_if(rows.begin(), rows.end(),
                                                                               [](auto& r) { return r.stored; })));
}

TEST_F(GenerationRunTest, ASettingErrorEndsTheRunAfterOneMessageWithoutRows) {
    CandidateJudge judge = m_fake.judge();
    GenerationSettings s = Settings(NameShape::Girl3, "三字");
    s.surname = "欧阳";
    // fixed is {enabled, place, text}. The two-character surname with place 2 fixed in a
    // three-character name is refused. The message ends with the fixed text, and done() shows that
    // one attempt was made.
    s.fixed = {true, "2", "玉"};
    GenerationRun run(s, GenerationMode::Classic, m_generated, m_random, judge, &m_db);
    std::string error;
    auto rows = RunAll(run, GenerationMode::Classic, &error);
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(error, std::string(kErrorThreeCharacterFixed) + "玉");
    EXPECT_EQ(run.done(), 1);
    EXPECT_EQ(m_db.countNames(), 0);
}

TEST_F(GenerationRunTest, ASurnameOrFixedTextNoNameCanBeScoredWithEndsTheRunUnscored) {
    struct Case {
        const char* surname;
        const char* fixed; // "" for none
        const char* error;
    };
    const Case cases[] = {
        {"欧阳明", "", "姓氏不能超过3个字"},
        {"😀", "", "姓氏只能填写汉字"},
        {"ab", "", "姓氏只能填写汉字"},
        {"", "", "请输入姓氏"},
        {"李", "a", "勾选自定义某字时，请输入一个汉字"},
    };
    for (const Case& c : cases) {
        int scored = 0;
        // The comma expression counts each call and still returns 70, so scored shows whether any
        // judging happened.
        m_fake.scoreOf = [&](const std::string&) { return ++scored, 70; };
        CandidateJudge judge = m_fake.judge();
        GenerationSettings s = Settings(NameShape::Boy3, "三字");
        s.surname = c.surname;
        // An empty fixed text leaves the fixed setting at its default.
        if (*c.fixed) s.fixed = {true, "3", c.fixed};
        GenerationRun run(s, GenerationMode::Classic, m_generated, m_random, judge, &m_db);
        std::string error;
        EXPECT_TRUE(RunAll(run, GenerationMode::Classic, &error).empty()) << c.surname;
        EXPECT_EQ(error, c.error) << c.surname;
        EXPECT_EQ(scored, 0) << c.surname;
        EXPECT_EQ(m_db.countNames(), 0) << c.surname;
    }
}

TEST_F(GenerationRunTest, AFixedTextThatMakesTheNameTooLongIsNeverScored) {
    // The fixed text goes in as typed; in a four-character name two of them make five characters.
    int scored = 0;
    m_fake.scoreOf = [&](const std::string&) { return ++scored, 70; };
    CandidateJudge judge = m_fake.judge();
    GenerationSettings s = Settings(NameShape::Boy4, "四字");
    s.fixed = {true, "3", "玉兰"};
    GenerationRun run(s, GenerationMode::Classic, m_generated, m_random, judge, &m_db);
    // Without a cap this run would spend all its attempts failing; 50 keeps the loop short.
    run.limitAttempts(50);
    EXPECT_TRUE(RunAll(run, GenerationMode::Classic).empty());
    EXPECT_EQ(scored, 0);
    EXPECT_EQ(m_db.countNames(), 0);

    // In a three-character name the same text still makes a four-character name, which has grids.
    GenerationSettings three = Settings(NameShape::Boy3, "三字");
    three.fixed = {true, "2", "玉兰"};
    GenerationRun shorter(three, GenerationMode::Classic, m_generated, m_random, judge, &m_db);
    shorter.limitAttempts(5);
    const auto rows = RunAll(shorter, GenerationMode::Classic);
    ASSERT_FALSE(rows.empty());
    // rfind with position 0 is a prefix test: the name starts with 李玉兰.
    EXPECT_EQ(rows[0].record.name.rfind("李玉兰", 0), 0u);
}

TEST_F(GenerationRunTest, StopEndsTheRunBetweenAttempts) {
    CandidateJudge judge = m_fake.judge();
    GenerationRun run(Settings(NameShape::Boy3, "三字"), GenerationMode::Classic, m_generated, m_random, judge, &m_db);
    // An empty callback is accepted when the rows are not needed.
    run.attemptBatch(10, GenerationMode::Classic, {});
    run.stop();
    EXPECT_TRUE(run.finished());
    // A batch after stop() makes no attempts, so done() stays at 10.
    run.attemptBatch(10, GenerationMode::Classic, {});
    EXPECT_EQ(run.done(), 10);
}

TEST(AttributeTexts, SplitCharactersFollowsTheByteWalk) {
    EXPECT_TRUE(SplitCharacters("").empty());
    // A string of spaces alone yields no pieces, yet a space between characters is kept as its own
    // piece.
    EXPECT_TRUE(SplitCharacters("   ").empty());
    EXPECT_EQ(SplitCharacters("张 三"), (std::vector<std::string>{"张", " ", "三"}));
    EXPECT_EQ(SplitCharacters("ab李"), (std::vector<std::string>{"a", "b", "李"}));
    // '{' is byte 123: it starts a two-byte piece with its neighbour.
    EXPECT_EQ(SplitCharacters("{a李").size(), 2u);
}

TEST_F(GenerationRunTest, TheGuardJudgesAfterTheScoreAndARejectedNameIsNeverStored) {
    // 杨 with 伟 fixed in the second place: every attempt draws 杨伟, which reads 阳痿.
    GenerationSettings s = Settings(NameShape::Boy2, "二字");
    s.surname = "杨";
    s.fixed = {true, "2", "伟"};
    // A score of 95 clears any threshold, so every attempt reaches the guard.
    m_fake.scoreOf = [](const std::string&) { return 95; };
    CandidateJudge judge = m_fake.judge();
    GenerationRun run(s, GenerationMode::Classic, m_generated, m_random, judge, &m_db);
    run.limitAttempts(20);
    EXPECT_TRUE(RunAll(run, GenerationMode::Classic).empty());
    // All 20 attempts draw the same name, and each rejection is counted, so the total is 20.
    EXPECT_EQ(run.guarded(), 20) << "each rejection is a failed attempt";
    EXPECT_EQ(m_db.countNames(), 0);
    EXPECT_TRUE(m_generated.empty()) << "a rejected name never enters the produced names";

    // Below the threshold (80 for a high-score two-character name) the guard is not asked.
    m_fake.scoreOf = [](const std::string&) { return 10; };
    // judge is reused. Since it reads m_fake.scoreOf through this, the new score of 10 applies
    // here.
    GenerationRun low(s, GenerationMode::HighScore, m_generated, m_random, judge, &m_db);
    low.limitAttempts(5);
    RunAll(low, GenerationMode::HighScore);
    EXPECT_EQ(low.guarded(), 0);

    // Off, the name comes back.
    m_fake.scoreOf = [](const std::string&) { return 95; };
    s.guard = false;
    GenerationRun off(s, GenerationMode::Classic, m_generated, m_random, judge, &m_db);
    off.limitAttempts(5);
    // With the guard off, the name is accepted once; later draws of it are repeats that the shared
    // set drops, leaving one row.
    const auto rows = RunAll(off, GenerationMode::Classic);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].record.name, "杨伟");
    EXPECT_EQ(m_db.countNames(), 1);
}

TEST_F(GenerationRunTest, AFixedCharacterOfBadMeaningIsReportedOnceAndNeverHeldAgainstTheNames) {
    GenerationSettings s = Settings(NameShape::Boy3, "三字");
    s.fixed = {true, "2", "死"};
    // The caution is built only when the guard is on and the fixed character has a bad meaning; an
    // ordinary character or a disabled guard gives an empty string.
    EXPECT_EQ(FixedCharacterCaution(s), "限定的字 死（死亡之意） 不雅，仍按您的选择生成");
    m_fake.scoreOf = [](const std::string&) { return 95; };
    CandidateJudge judge = m_fake.judge();
    GenerationRun run(s, GenerationMode::Classic, m_generated, m_random, judge, &m_db);
    run.limitAttempts(50);
    const auto rows = RunAll(run, GenerationMode::Classic);
    EXPECT_FALSE(rows.empty()) << "the parent chose it: the run still goes";
    // The fixed character stays in place 2 of every row.
    for (const auto& r : rows) EXPECT_EQ(r.record.name.rfind("李死", 0), 0u);

    s.fixed.text = "玉";
    EXPECT_EQ(FixedCharacterCaution(s), "");
    s.fixed.text = "死";
    s.guard = false;
    EXPECT_EQ(FixedCharacterCaution(s), "");
}
