#include "core/db/NameDatabase.h"
#include "core/generation/CharacterPairs.h"
#include "core/generation/PairingRun.h"
#include "core/numerology/NumerologyTables.h"
#include "support/NumerologyDatabase.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <thread>

using namespace seldora;

namespace {

class PairingRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::CreateNumerologyDatabase(file(), {}, {});
        ASSERT_TRUE(m_db.open(file()));
    }
    std::filesystem::path file() const { return m_dir / "newdata.dll"; }

    PairingRun Run(const std::string& surname, const std::string& input, GenerationMode mode) {
        return PairingRun(surname, PairedGivenNames(ExtractChineseCharacters(input)), mode, m_judge, &m_db);
    }
    static std::vector<PairingRow> All(PairingRun& run) {
        std::vector<PairingRow> rows;
        while (!run.finished())
            for (auto& row : run.runBatch(3)) rows.push_back(std::move(row));
        return rows;
    }
    static std::vector<std::string> Names(const std::vector<PairingRow>& rows) {
        std::vector<std::string> names;
        for (const auto& r : rows) names.push_back(r.record.name);
        return names;
    }

    test::TempDir m_dir;
    NameDatabase m_db;
    NumerologyTables m_tables{m_db};
    CandidateJudge m_judge = CandidateJudgeFor(m_tables);
};

} // namespace

TEST_F(PairingRunTest, CombinationOfTwoCharactersGivesFourNumberedRowsStoredAsCombination) {
    PairingRun run = Run("王", "明 亮,abc", GenerationMode::Combination);
    const auto rows = All(run);
    EXPECT_EQ(Names(rows), (std::vector<std::string>{"王明明", "王明亮", "王亮明", "王亮亮"}));
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].number, static_cast<int>(i + 1));
        EXPECT_TRUE(rows[i].stored);
        EXPECT_EQ(rows[i].record.surname, "王");
        EXPECT_EQ(rows[i].record.mode, "组合");
        EXPECT_TRUE(rows[i].origins.empty());
    }
    EXPECT_EQ(rows[1].record.pinyin, "wáng míng liàng ");
    EXPECT_EQ(rows[1].record.strokes, "4-8-9");
    const auto stored = m_db.namesOfSurname("王", "组合", NameDatabase::Order::Stored);
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored[1], rows[1].record);
}

TEST_F(PairingRunTest, ARepeatedCharacterShowsEveryRowButStoresTheNameOnce) {
    PairingRun run = Run("王", "明明", GenerationMode::Combination);
    const auto rows = All(run);
    EXPECT_EQ(Names(rows), (std::vector<std::string>(4, "王明明")));
    EXPECT_TRUE(rows[0].stored);
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_FALSE(rows[i].stored);
    EXPECT_EQ(m_db.countNames(), 1);
}

TEST_F(PairingRunTest, PoetryNamesAreStoredWithTheirModeAndAnEmptyInputMakesNothing) {
    PairingRun poetry = Run(" 李 ", "明月", GenerationMode::Poetry);
    const auto rows = All(poetry);
    EXPECT_EQ(Names(rows), (std::vector<std::string>{"李明明", "李明月", "李月明", "李月月"}));
    EXPECT_EQ(rows[0].record.mode, "诗词");
    EXPECT_EQ(rows[0].record.surname, "李");

    PairingRun nothing = Run("王", "，。abc", GenerationMode::Combination);
    EXPECT_TRUE(nothing.finished());
    EXPECT_TRUE(All(nothing).empty());
    EXPECT_EQ(m_db.countNames(), 4);
}

TEST_F(PairingRunTest, ASurnameNoNameCanBeMadeWithIsRefused) {
    struct Case {
        const char* surname;
        const char* refusal; // "" when the run may go
    };
    const Case cases[] = {{"", "请输入姓氏"}, {"ab", "姓氏只能填写汉字"}, {"欧阳明", "姓氏不能超过3个字"},
                          {"欧阳", ""},   {"王", ""}};
    for (const Case& c : cases) {
        PairingRun run = Run(c.surname, "明", GenerationMode::Combination);
        EXPECT_EQ(run.refusal().value_or(""), c.refusal) << c.surname;
        EXPECT_EQ(All(run).size(), std::string(c.refusal).empty() ? 1u : 0u) << c.surname;
    }
}

TEST_F(PairingRunTest, EachBatchIsCommittedBeforeTheNextBegins) {
    PairingRun run = Run("王", "天地玄黄", GenerationMode::Combination);
    ASSERT_EQ(run.total(), 16);
    EXPECT_EQ(run.runBatch(5).size(), 5u);
    // A second connection sees the first batch while the run is unfinished: no transaction spans batches,
    // and the lock is free for other threads.
    bool free = false;
    std::thread([&] {
        free = m_db.lock().try_lock();
        if (free) m_db.lock().unlock();
    }).join();
    EXPECT_TRUE(free);
    NameDatabase other;
    ASSERT_TRUE(other.open(file()));
    EXPECT_EQ(other.countNames(), 5);
    EXPECT_FALSE(run.finished());
    EXPECT_EQ(All(run).size(), 11u);
    EXPECT_EQ(other.countNames(), 16);
}

TEST_F(PairingRunTest, AStopRequestEndsTheRunBeforeTheNextNameAndTheFilterSkipsNames) {
    PairingRun run = Run("王", "天地玄黄", GenerationMode::Poetry);
    int asked = 0;
    const auto rows = run.runBatch(100, [&] { return ++asked > 6; });
    EXPECT_EQ(rows.size(), 6u);
    EXPECT_TRUE(run.finished());
    EXPECT_EQ(m_db.countNames(), 6);

    PairingRun filtered = Run("王", "天地", GenerationMode::Combination);
    filtered.setNameFilter([](const std::string& name) { return name.find("地") == std::string::npos; });
    const auto kept = All(filtered);
    EXPECT_EQ(Names(kept), std::vector<std::string>{"王天天"});
    EXPECT_EQ(kept[0].number, 1);
}

TEST_F(PairingRunTest, PoetryOriginsGoWithTheRowsAndIntoTheirOwnTable) {
    ChosenOrigins chosen;
    chosen.remember({"明", "静夜思", "李白", "举头望明月"});
    chosen.remember({"月", "静夜思", "李白", "床前明月光"});
    chosen.remember({"明", "春晓", "孟浩然", "不是这一句"}); // chosen again: the first place stays
    // A file made before the table existed gets it on the first batch.
    ASSERT_TRUE(m_db.execute("DROP TABLE 名字出处"));

    PairingRun run = Run("李", "明月风", GenerationMode::Poetry);
    run.setOrigins(chosen);
    const auto rows = All(run);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[1].record.name, "李明月");
    ASSERT_EQ(rows[1].origins.size(), 2u);
    EXPECT_EQ(rows[1].origins[0].clause, "举头望明月");
    EXPECT_EQ(rows[1].origins[1].clause, "床前明月光");
    EXPECT_EQ(rows[2].origins.size(), 1u); // 风 was typed by hand
    EXPECT_EQ(NameOriginsOf(m_db, "李明月"), rows[1].origins);
    EXPECT_EQ(NameOriginsOf(m_db, "李明明").size(), 2u);

    // A second run replaces the sources of a name instead of adding to them.
    PairingRun again = Run("李", "明月", GenerationMode::Poetry);
    again.setOrigins(chosen);
    All(again);
    EXPECT_EQ(NameOriginsOf(m_db, "李明月").size(), 2u);
    EXPECT_TRUE(NameOriginsOf(m_db, "李风风").empty());
}
