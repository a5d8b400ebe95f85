#include "support/NumerologyDatabase.h"
#include "core/numerology/NameScore.h"
#include "core/numerology/NumerologyTables.h"

#include <thread>

using namespace seldora;

namespace {

FiveGrids Grids(int heaven, int person, int earth, int outer, int total) {
    return {true, heaven, person, earth, outer, total};
}

class NumerologyTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::CreateNumerologyDatabase(
            m_dir / "newdata.dll",
            {{"1", "（太极之数）一", "大吉", "大吉运", "line 1\r<BR>line 2"},
             {"14", "（浮沉之数）十四", "凶<BR>", "破兆\r<BR>家缘薄", "long"},
             {"14", "a second row", "吉", "", ""}},
            {{"木火火", "平"}, {"火火火", "凶"}, {"木木木", "吉"}, {"木火火", "吉"}, {"土土土", "大吉"}});
        ASSERT_TRUE(m_db.open(m_dir / "newdata.dll"));
    }
    test::TempDir m_dir;
    NameDatabase m_db;
};

} // namespace

TEST(NameScoreTest, PenaltiesOfEveryGridAndVerdict) {
    struct {
        const char* what;
        FiveGrids grids;
        int talentsPenalty, score;
    } cases[] = {
        {"张三: 人格 凶 6, 地格 凶 5, 总格 凶 11, 外格 大凶 7, 平 2", Grids(12, 14, 4, 2, 14), 2, 69},
        {"all 大吉 or 吉 with 吉", Grids(2, 3, 5, 7, 8), 0, 100},
        {"天格 costs nothing", Grids(34, 1, 1, 1, 1), 0, 100},
        {"半吉 costs one each", Grids(1, 6, 17, 27, 26), 0, 96},
        {"the lowest score", Grids(1, 34, 2, 2, 34), 8, 54},
        {"凶 per grid", Grids(1, 4, 9, 10, 12), 0, 100 - 6 - 5 - 3 - 11},
        {"no verdict above 81", Grids(1, 82, 90, 0, 100), 0, 100},
        {"empty grids", FiveGrids{}, 0, 100},
    };
    for (const auto& c : cases) EXPECT_EQ(ScoreOfGrids(c.grids, c.talentsPenalty), c.score) << c.what;
}

TEST(NameScoreTest, TalentsVerdicts) {
    EXPECT_EQ(TalentsPenalty("吉"), 0);
    EXPECT_EQ(TalentsPenalty("平"), 2);
    EXPECT_EQ(TalentsPenalty("凶"), 8);
    for (const char* other : {"", "大凶", "凶 ", "但天格为9或10时,则天格地格相克而为凶兆。"})
        EXPECT_EQ(TalentsPenalty(other), 0) << other;
}

TEST_F(NumerologyTablesTest, NumberTextsFromTheFirstMatchingRow) {
    NumerologyTables t(m_db);
    EXPECT_EQ(N81Text(t, 14, "jx"), "凶") << "line breaks leave the verdict";
    EXPECT_EQ(N81Text(t, 14, "yy"), "（浮沉之数）十四");
    EXPECT_EQ(N81Text(t, 14, "as"), "破兆\r<BR>家缘薄");
    EXPECT_EQ(N81Text(t, 1, "content"), "line 1\r<BR>line 2");
    EXPECT_EQ(N81Text(t, 1, "num"), "") << "not a text column";
    for (int n : {0, 2, 82, -1}) EXPECT_EQ(N81Text(t, n, "yy"), "") << n;
    EXPECT_EQ(NumberSummary(t, 1), "（太极之数）一");
    EXPECT_EQ(NumberSummary(t, 82), "");
}

TEST_F(NumerologyTablesTest, ThreeTalentsRecordAndPenalty) {
    NumerologyTables t(m_db);
    const ThreeTalentsResult r = ThreeTalentsOf(t, Grids(12, 14, 4, 2, 14));
    EXPECT_EQ(r.title, "木火火");
    EXPECT_EQ(r.record.jx, "平") << "the first row of a title wins";
    EXPECT_EQ(r.record.jcy, "木火火基础");
    EXPECT_EQ(r.record.xg, "木火火性格");
    EXPECT_EQ(t.talentsPenalty(Grids(12, 14, 4, 2, 14)), 2);
    EXPECT_EQ(t.talentsPenalty(Grids(3, 3, 3, 1, 3)), 8);
    EXPECT_EQ(t.talentsPenalty(Grids(1, 1, 1, 1, 1)), 0);
    EXPECT_EQ(t.talentsPenalty(Grids(5, 5, 5, 5, 5)), 0) << "an unknown verdict costs nothing";
    EXPECT_EQ(t.talentsPenalty(Grids(1, 0, 1, 2, 0)), 0) << "a title with a missing element matches no row";
    EXPECT_EQ(ThreeTalentsOf(t, Grids(9, 9, 9, 9, 9)).record.jx, "") << "no row: empty texts";
    EXPECT_EQ(ThreeTalentsOf(t, FiveGrids{}).title, "");
}

TEST_F(NumerologyTablesTest, ReadsTheRowsOnceTheDatabaseIsOpen) {
    m_db.close();
    NumerologyTables t(m_db);
    EXPECT_EQ(N81Text(t, 1, "as"), "");
    ASSERT_TRUE(m_db.open(m_dir / "newdata.dll"));
    EXPECT_EQ(N81Text(t, 1, "as"), "大吉运") << "a closed database is not cached as empty";
    // Held in memory from now on.
    m_db.execute("DELETE FROM N81");
    EXPECT_EQ(N81Text(t, 1, "as"), "大吉运");
}

TEST_F(NumerologyTablesTest, SeveralThreadsShareTheFirstLoad) {
    NumerologyTables t(m_db);
    std::vector<int> penalties(8, -1);
    {
        std::vector<std::jthread> threads;
        for (size_t i = 0; i < penalties.size(); ++i)
            threads.emplace_back([&, i] { penalties[i] = t.talentsPenalty(Grids(12, 14, 4, 2, 14)); });
    }
    for (int p : penalties) EXPECT_EQ(p, 2);
}

TEST_F(NumerologyTablesTest, NameScoreOfAFullName) {
    NumerologyTables t(m_db);
    EXPECT_EQ(NameScore(t, "张三", "张"), 69);
    EXPECT_EQ(NameScore(t, "张", "张"), 100) << "no grids, no penalty";
    EXPECT_EQ(NameScore(t, "张三四五六", "张"), 100);
}
