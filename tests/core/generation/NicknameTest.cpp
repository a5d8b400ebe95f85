#include "core/chars/Strokes.h"
#include "core/db/NameDatabase.h"
#include "core/generation/Nickname.h"
#include "core/numerology/NumerologyTables.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"
#include "support/NumerologyDatabase.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <set>

using namespace seldora;

namespace {

class NicknameTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::CreateNumerologyDatabase(m_dir / "newdata.dll",
                                       {{"25", "荣俊之数", "大吉", "", ""}, {"32", "宝马金鞍", "大吉", "", ""},
                                        {"21", "明月中天", "大吉", "", ""}},
                                       {});
        ASSERT_TRUE(m_db.open(m_dir / "newdata.dll"));
    }

    test::TempDir m_dir;
    NameDatabase m_db;
    NumerologyTables m_tables{m_db};
};

NicknameRow RowWithVerdict(int number, const std::string& verdict) {
    NicknameRow row;
    row.number = number;
    row.verdict = verdict;
    return row;
}

} // namespace

TEST(NicknameCharacter, DrawsOnlyGb2312CharactersFromTheRangeAndNeverAnUnfitOne) {
    Random random(11);
    std::set<std::string> seen;
    for (int i = 0; i < 40000; ++i) {
        const std::string c = DrawNicknameCharacter(random);
        seen.insert(c);
        if (c == "乖") continue;
        const std::string gbk = ToGbk(c);
        ASSERT_EQ(gbk.size(), 2u) << c;
        for (unsigned char byte : gbk) {
            EXPECT_GE(byte, 0xB0) << c;
            EXPECT_LE(byte, 0xDA) << c;
        }
        size_t pos = 0;
        EXPECT_TRUE(IsHanCodePoint(DecodeUtf8(c, pos)) && pos == c.size()) << c;
    }
    for (const std::string& unfit : Utf8Characters("死囚尿屎爸妈爷婆妓淫")) EXPECT_FALSE(seen.count(unfit)) << unfit;
    // 1,849 codes, minus the replaced ones that fall in the range, plus 乖 itself (already among them).
    EXPECT_GT(seen.size(), 1800u);
}

TEST(NicknameCharacter, ReplacesTheTenUnfitCharactersWithGuai) {
    for (const std::string& unfit : Utf8Characters("死囚尿屎爸妈爷婆妓淫")) {
        const std::string gbk = ToGbk(unfit);
        EXPECT_EQ(NicknameCharacterOf(gbk[0], gbk[1]), "乖") << unfit;
    }
    for (const char* fine : {"贝", "宝", "乐"}) {
        const std::string gbk = ToGbk(fine);
        EXPECT_EQ(NicknameCharacterOf(gbk[0], gbk[1]), fine);
    }
}

TEST_F(NicknameTest, PatternRowsShowTheNameAndJudgeItsStrokesWithTheSurname) {
    const NicknameJudge judge(m_tables, "张");
    ASSERT_EQ(judge.surnameStrokes(), 11);

    const NicknameRow doubled = judge.patternRow(NicknamePattern::Double, "贝", 4);
    EXPECT_EQ(doubled.number, 4);
    EXPECT_EQ(doubled.nickname, "贝贝");
    EXPECT_EQ(doubled.pinyin, "bèi bèi ");
    EXPECT_EQ(doubled.strokes, "7+7=14");
    EXPECT_EQ(doubled.total, 25);
    EXPECT_EQ(doubled.summary, "荣俊之数");
    EXPECT_EQ(doubled.verdict, "大吉");

    const NicknameRow little = judge.patternRow(NicknamePattern::Little, "宇", 1);
    EXPECT_EQ(little.nickname, "小宇");
    EXPECT_EQ(little.strokes, "3+6=9");
    EXPECT_EQ(little.total, 20);
    EXPECT_EQ(little.verdict, "凶");
    EXPECT_EQ(little.summary, "") << "no N81 row for 20 in this database";

    const NicknameRow er = judge.patternRow(NicknamePattern::Er, "花", 1);
    EXPECT_EQ(er.nickname, "花 儿");
    EXPECT_EQ(er.pinyin, "huā ér ") << "read as 花儿, without the space";
    EXPECT_EQ(er.strokes, std::to_string(KangxiStrokes("花")) + "+" + std::to_string(KangxiStrokes("儿")) + "=" +
                              std::to_string(KangxiStrokes("花") + KangxiStrokes("儿")));
    EXPECT_EQ(Utf8Characters(er.elements).size(), 3u) << "two elements and the space between: " << er.elements;
}

TEST_F(NicknameTest, ACompoundSurnameCountsBothCharacters) {
    EXPECT_EQ(NicknameJudge(m_tables, "欧阳").surnameStrokes(), KangxiStrokes("欧") + KangxiStrokes("阳"));
    EXPECT_EQ(NicknameJudge(m_tables, " 张 ").surnameStrokes(), 11);
    EXPECT_EQ(NicknameJudge(m_tables, "").surnameStrokes(), 0);
}

TEST_F(NicknameTest, OwnPetNamesOfOneToThreeCharactersAreJudgedLongerOnesOnlyShown) {
    const NicknameJudge judge(m_tables, "张");
    const NicknameRow three = judge.customRow("小可爱");
    const int a = KangxiStrokes("小"), b = KangxiStrokes("可"), c = KangxiStrokes("爱");
    EXPECT_EQ(three.number, 1);
    EXPECT_EQ(three.strokes,
              std::to_string(a) + "+" + std::to_string(b) + "+" + std::to_string(c) + "=" + std::to_string(a + b + c));
    EXPECT_EQ(three.total, 11 + a + b + c);

    const NicknameRow one = judge.customRow("乐");
    EXPECT_EQ(one.strokes, std::to_string(KangxiStrokes("乐"))) << "one character has no sum";
    EXPECT_EQ(one.total, 11 + KangxiStrokes("乐"));

    // The box's design text: seven characters, so only the first three columns.
    const NicknameRow design = judge.customRow("在这里输入小名");
    EXPECT_EQ(design.nickname, "在这里输入小名");
    EXPECT_FALSE(design.pinyin.empty());
    EXPECT_TRUE(design.strokes.empty() && design.elements.empty() && design.summary.empty() && design.verdict.empty());
    EXPECT_FALSE(design.total.has_value());

    // Letters and Chinese mixed are cut by characters, never into half characters.
    const NicknameRow mixed = judge.customRow("A宝");
    EXPECT_EQ(mixed.strokes, "0+" + std::to_string(KangxiStrokes("宝")) + "=" + std::to_string(KangxiStrokes("宝")));
}

TEST(NicknameSort, OrdersByTheGbkVerdictTextsAndKeepsEqualVerdictsInOrder) {
    std::vector<NicknameRow> rows = {RowWithVerdict(1, "凶"),  RowWithVerdict(2, "大吉"), RowWithVerdict(3, ""),
                                     RowWithVerdict(4, "半吉"), RowWithVerdict(5, "吉"),   RowWithVerdict(6, "大凶"),
                                     RowWithVerdict(7, "大吉"), RowWithVerdict(8, "凶")};
    SortNicknamesByVerdict(rows);
    std::vector<int> numbers;
    for (const auto& row : rows) numbers.push_back(row.number);
    EXPECT_EQ(numbers, (std::vector<int>{3, 4, 2, 7, 6, 5, 1, 8}));
}

TEST_F(NicknameTest, ARunMakes300RowsOfThePatternSortedByVerdict) {
    const NicknameJudge judge(m_tables, "张");
    Random random(7);
    const auto rows = GenerateNicknames(judge, NicknamePattern::Little, random);
    ASSERT_EQ(rows.size(), static_cast<size_t>(kNicknameRowsPerRun));
    std::set<int> numbers;
    for (const auto& row : rows) {
        numbers.insert(row.number);
        EXPECT_EQ(row.nickname.rfind("小", 0), 0u) << row.nickname;
        EXPECT_EQ(row.strokes.rfind("3+", 0), 0u) << row.strokes;
    }
    EXPECT_EQ(numbers.size(), rows.size());
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), kNicknameRowsPerRun);
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_LE(ToGbk(rows[i - 1].verdict), ToGbk(rows[i].verdict));
}

TEST_F(NicknameTest, AGuardedRunDrawsAgainUntilThePetNamePassesAndKeepsItsRows) {
    const NicknameJudge judge(m_tables, "张");
    for (NicknamePattern pattern : {NicknamePattern::Double, NicknamePattern::Little, NicknamePattern::Er}) {
        int rejectedWithoutGuard = 0;
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            Random guarded(seed), open(seed);
            const auto rows = GenerateNicknames(judge, pattern, guarded, true);
            ASSERT_EQ(rows.size(), static_cast<size_t>(kNicknameRowsPerRun));
            for (const auto& row : rows) EXPECT_TRUE(NicknameGuardReasons(row.nickname).empty()) << row.nickname;
            for (const auto& row : GenerateNicknames(judge, pattern, open, false))
                rejectedWithoutGuard += NicknameGuardReasons(row.nickname).empty() ? 0 : 1;
        }
        EXPECT_GT(rejectedWithoutGuard, 0) << "the draw does meet characters the guard rejects";
    }
}
