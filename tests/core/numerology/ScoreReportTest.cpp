#include "support/NumerologyDatabase.h"
#include "core/app/Files.h"
#include "core/numerology/ScoreReport.h"
#include "core/text/Gbk.h"

using namespace seldora;

namespace {

class ScoreReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<test::N81Row> numbers;
        for (int n = 1; n <= 81; ++n) {
            const std::string s = std::to_string(n);
            numbers.push_back({s, "yy" + s + "。", "jx" + s + "<BR>", "as" + s, "详解" + s});
        }
        std::vector<test::ScRow> talents;
        for (const char* title : {"木火火", "木木木", "木", "火土土"}) talents.push_back({title, "平"});
        test::CreateNumerologyDatabase(m_dir / "newdata.dll", numbers, talents);
        ASSERT_TRUE(m_db.open(m_dir / "newdata.dll"));
    }
    std::string Read(const char* file) { return FromGbk(ReadFileBytes(m_dir / file).value_or("")); }

    test::TempDir m_dir;
    NameDatabase m_db;
    NumerologyTables m_tables{m_db};
};

// Positions of the texts in the page, each after the one before; npos where the order breaks.
size_t InOrder(const std::string& page, const std::vector<std::string>& texts) {
    size_t at = 0;
    for (const auto& t : texts) {
        at = page.find(t, at);
        if (at == std::string::npos) return at;
    }
    return at;
}

} // namespace

TEST(ClosingVerdictTest, Thresholds) {
    const struct {
        int score;
        const char* begins;
    } cases[] = {
        {100, "你的名字取得非常棒"}, {90, "你的名字取得非常棒"},   {89, "你的名字取得不错"},
        {80, "你的名字取得不错"},    {79, "你的名字可能不太理想"}, {70, "你的名字可能不太理想"},
        {69, "你的名字可能不太好"},  {60, "你的名字可能不太好"},   {59, "你的名字可能不是很好"},
        {54, "你的名字可能不是很好"},
    };
    for (const auto& c : cases) EXPECT_EQ(ClosingVerdict(c.score).find(c.begins), 0u) << c.score;
}

TEST_F(ScoreReportTest, FullReportHoldsEverySectionInOrder) {
    const auto written = WriteScoreReport(m_tables, m_dir.path(), "张三丰", "张", "<b>张</b>姓起源");
    ASSERT_TRUE(written.written);
    EXPECT_EQ(written.fullPage, m_dir / "mzpf.htm");
    const std::string page = Read("mzpf.htm");
    for (const char* part : {"charset=gb2312", "<title>名字评分</title>", ".tablebgcolor", ".tdbgcolor", ".fontcolor1",
                             ".fontcolor3", ".divh"})
        EXPECT_NE(page.find(part), std::string::npos) << part;
    EXPECT_NE(InOrder(page, {"繁体", "拼音", "康熙笔划", "字意五行", "天格-&gt; ", "人格-&gt; ", "地格-&gt; ",
                             "外格-&gt; ", "总格-&gt; ", "说明：五格剖象法", "本方法测命理只供参考,切勿影响生活!",
                             "Norvel取名软件", "的解析：天格数是先祖留传下来的", "的解析：人格数又称主运",
                             "的解析：地格数又称前运", "的解析：总格又称后运", "的解析：外格又称变格",
                             "对三才数理的影响：", "您的姓名三才配置为：", "对基础运的影响", "对成功运的影响",
                             "对人际关系的影响", "对性格的影响", "三才吉凶依传统三才配置表。", "有以下数理暗示", "<b>张</b>姓起源", "总评及建议：",
                             "姓名五格评分：", std::to_string(written.score) + "</span> 分"}),
              std::string::npos);
    // A grid section: its number's description, the verdict in red brackets without line breaks, the texts.
    const auto grids = ComputeFiveGrids("张三丰", "张");
    const std::string h = std::to_string(grids.heaven);
    EXPECT_NE(InOrder(page, {"天格" + h + "的解析：", "yy" + h + "。", "（jx" + h + "）", "as" + h, "详解" + h}),
              std::string::npos);
    EXPECT_EQ(Read("xsqy.htm"), "<b>张</b>姓起源") << "the origin fragment alone, unchanged";
}

TEST_F(ScoreReportTest, BriefReportLeavesOutTheLongTexts) {
    ASSERT_TRUE(WriteScoreReport(m_tables, m_dir.path(), "张三丰", "张", "起源文字").written);
    const std::string page = Read("mzpfjj.htm");
    EXPECT_NE(InOrder(page, {"繁体", "总格-&gt; ", "你的名字", "姓名五格评分：", "天格数是先祖", "人格数又称主运",
                             "地格数又称前运", "总格又称后运", "外格又称变格"}),
              std::string::npos);
    for (const char* absent : {"详解", "说明：", "对三才数理的影响：", "起源文字", "有以下数理暗示"})
        EXPECT_EQ(page.find(absent), std::string::npos) << absent;
}

TEST_F(ScoreReportTest, ShortNamesWriteNothingLongNamesGetNoCharacterRows) {
    EXPECT_FALSE(WriteScoreReport(m_tables, m_dir.path(), "张", "张", "x").written);
    EXPECT_FALSE(WriteScoreReport(m_tables, m_dir.path(), " ", "张", "x").written);
    EXPECT_FALSE(std::filesystem::exists(m_dir / "mzpf.htm"));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "xsqy.htm"));

    const auto written = WriteScoreReport(m_tables, m_dir.path(), "张三丰四五", "张", "");
    ASSERT_TRUE(written.written);
    EXPECT_EQ(written.score, 100) << "no grids, no penalty";
    const std::string page = Read("mzpf.htm");
    EXPECT_EQ(page.find("丰"), std::string::npos) << "no character rows beyond four characters";
    EXPECT_NE(page.find("天格-&gt; ()"), std::string::npos) << "empty grids";
}

TEST_F(ScoreReportTest, NameTextsAreEscaped) {
    ASSERT_TRUE(WriteScoreReport(m_tables, m_dir.path(), "张<i>", "张", "").written);
    const std::string page = Read("mzpf.htm");
    EXPECT_EQ(page.find("<i>"), std::string::npos);
    EXPECT_NE(page.find("&lt;"), std::string::npos);
}

TEST_F(ScoreReportTest, TwoCharacterNameShowsTheProfileSurnameFirst) {
    ASSERT_TRUE(WriteScoreReport(m_tables, m_dir.path(), "张三", "李", "").written);
    const std::string page = Read("mzpf.htm");
    EXPECT_NE(InOrder(page, {"字意五行", "李", "三"}), std::string::npos);
    EXPECT_EQ(page.find("张"), std::string::npos);
}

TEST_F(ScoreReportTest, RowsOfACompoundSurnameWithTwoGivenCharacters) {
    ASSERT_TRUE(WriteScoreReport(m_tables, m_dir.path(), "欧阳明华", "欧阳", "").written);
    const std::string page = Read("mzpf.htm");
    // Character, traditional form, reading, Kangxi strokes, element: the fourth row reads its own character.
    EXPECT_NE(InOrder(page, {"歐", "ōu", "15", "陽", "yáng", "17", "明", "míng", "8", "華", "huá", "14"}),
              std::string::npos);
}

TEST_F(ScoreReportTest, NoWomenPage) {
    const auto path = WriteNoWomenPage(m_dir.path());
    EXPECT_EQ(path, m_dir / "nowomen.htm");
    const std::string page = Read("nowomen.htm");
    EXPECT_NE(InOrder(page, {"charset=gb2312", "<title>名字评分</title>", "关于女性不宜数理:"}), std::string::npos);
    for (const char* n : {"21", "23", "26", "28", "29", "33", "39"}) EXPECT_NE(page.find(n), std::string::npos) << n;
}

TEST_F(ScoreReportTest, TheTonesCloseBothPages) {
    struct Case {
        const char* name;
        const char* surname;
        std::vector<std::string> inOrder; // after the score, in both pages
    };
    const Case cases[] = {
        {"李明华", "李", {"名字的声调：", "lǐ（三声，仄）", "míng（二声，平）", "huá（二声，平）", "声调 3-2-2，平仄 仄平平。",
                          "有起有伏"}},
        {"欧阳明", "欧阳", {"名字的声调：", "ōu（一声，平）", "yáng（二声，平）", "声调 1-2-2，平仄 平平平。", "略显平板"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteScoreReport(m_tables, m_dir.path(), c.name, c.surname, "").written);
        std::vector<std::string> full = {"姓名五格评分："};
        full.insert(full.end(), c.inOrder.begin(), c.inOrder.end());
        full.push_back("</body>");
        EXPECT_NE(InOrder(Read("mzpf.htm"), full), std::string::npos);
        EXPECT_NE(InOrder(Read("mzpfjj.htm"), full), std::string::npos);
    }
    // A name that does not start with the surname, or has no grid layout, gets no tone section.
    for (auto [name, surname] : {std::pair{"张三", "李"}, std::pair{"张三丰四五", "张"}}) {
        ASSERT_TRUE(WriteScoreReport(m_tables, m_dir.path(), name, surname, "").written);
        EXPECT_EQ(Read("mzpf.htm").find("名字的声调："), std::string::npos) << name;
    }
}

TEST_F(ScoreReportTest, ACautionNamesEachReasonAheadOfTheTones) {
    ASSERT_TRUE(WriteScoreReport(m_tables, m_dir.path(), "杨伟", "杨", "").written);
    for (const char* page : {"mzpf.htm", "mzpfjj.htm"})
        EXPECT_NE(InOrder(Read(page), {"姓名五格评分：", "注意：", "谐音：阳痿", "名字的声调："}), std::string::npos)
            << page;
    ASSERT_TRUE(WriteScoreReport(m_tables, m_dir.path(), "李鸡明", "李", "").written);
    EXPECT_NE(Read("mzpf.htm").find("不雅字：鸡（"), std::string::npos);
    // A name without reasons shows none.
    ASSERT_TRUE(WriteScoreReport(m_tables, m_dir.path(), "张伟", "张", "").written);
    EXPECT_EQ(Read("mzpf.htm").find("注意："), std::string::npos);
}
