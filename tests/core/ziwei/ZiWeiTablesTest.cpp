#include "core/calendar/Ganzhi.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"
#include "core/ziwei/ZiWeiTables.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <string>

using namespace seldora;

// The palace of 紫微 by lunar day 1 … 30 (rows) and bureau 水二 木三 金四 土五 火六, as the almanacs print it.
constexpr const char* kZiWeiPalaces[30] = {
    "丑辰亥午酉", "寅丑辰亥午", "寅寅丑辰亥", "卯巳寅丑辰", "卯寅子寅丑", "辰卯巳未寅", "辰午寅子戌", "巳卯卯巳未",
    "巳辰丑寅子", "午未午卯巳", "午辰卯申寅", "未巳辰丑卯", "未申寅午亥", "申巳未卯申", "申午辰辰丑", "酉酉巳酉午",
    "酉午卯寅卯", "戌未申未辰", "戌戌巳辰子", "亥未午巳酉", "亥申辰戌寅", "子亥酉卯未", "子申午申辰", "丑酉未巳巳",
    "丑子巳午丑", "寅酉戌亥戌", "寅戌未辰卯", "卯丑申酉申", "卯戌午午巳", "辰亥亥未午",
};

TEST(ZiWeiTables, PositionFollowsTheDivisionRuleForEveryBureauAndDay) {
    for (int day = 1; day <= 30; ++day) {
        const auto row = Utf8Characters(kZiWeiPalaces[day - 1]);
        ASSERT_EQ(row.size(), 5u);
        for (int bureau = 2; bureau <= 6; ++bureau)
            EXPECT_EQ(ZiWeiPosition(bureau, day), BranchIndexOf(row[bureau - 2])) << bureau << " " << day;
    }
    // The four cells where an older table kept 申.
    for (const auto& [bureau, day] : {std::pair{4, 22}, {5, 16}, {5, 28}, {6, 20}})
        EXPECT_EQ(ZiWeiPosition(bureau, day), BranchIndexOf("酉")) << bureau << " " << day;
    EXPECT_EQ(ZiWeiPosition(1, 1), 0);
    EXPECT_EQ(ZiWeiPosition(2, 31), 0);
    EXPECT_EQ(ZiWeiPosition(7, 1), 0);
    EXPECT_EQ(ZiWeiPosition(3, 0), 0);
}

TEST(ZiWeiTables, BureauNamesAreTheNayinOfTheLifePalaceSaveTheChartsOwnForms) {
    // The chart's own names where the calendar's nayin table has another form.
    const std::set<std::string> ownForms = {"路傍土", "城头土", "金箔金", "覆灯火", "桑柘木"};
    std::set<std::string> seenOwnForms;
    for (int stem = 1; stem <= 10; ++stem) {
        for (int branch = stem % 2 == 1 ? 1 : 2; branch <= 12; branch += 2) {
            const std::string bureau(BureauText(stem, branch));
            ASSERT_EQ(GbkLength(bureau), 14) << bureau;
            const std::string nayin = bureau.substr(10, 9);
            if (ownForms.count(nayin)) {
                seenOwnForms.insert(nayin);
                EXPECT_NE(NayinOf(GanzhiText(CycleOf(stem, branch))), nayin);
            } else {
                EXPECT_EQ(NayinOf(GanzhiText(CycleOf(stem, branch))), nayin) << bureau;
            }
            // The bureau's element is the nayin's.
            EXPECT_EQ(bureau.substr(0, 3), nayin.substr(6, 3)) << bureau;
            EXPECT_EQ(BureauNumberOf(bureau), static_cast<int>(std::string("水木金土火").find(bureau.substr(0, 3)) / 3 + 2));
        }
    }
    EXPECT_EQ(seenOwnForms, ownForms);
    EXPECT_EQ(BureauText(4, 12), "土五局(屋上土)");
    EXPECT_EQ(BureauNumberOf("土五局(屋上土)"), 5);
    EXPECT_EQ(BureauNumberOf("日"), 0);
}

TEST(ZiWeiTables, TextsHaveTheirWidths) {
    std::set<std::string> names;
    for (int s = 1; s <= kZiWeiStarCount; ++s) {
        EXPECT_EQ(GbkLength(ZiWeiStarName(s)), 4) << s;
        EXPECT_EQ(ZiWeiStarNumber(ZiWeiStarName(s)), s);
        names.insert(ZiWeiStarName(s));
        for (int b = 1; b <= 12 && s <= 26; ++b) {
            const std::string mark = BrightnessOf(s, b);
            EXPECT_TRUE(mark == "庙" || mark == "旺" || mark == "平" || mark == "陷" || mark == "  " || mark == "　")
                << s << " " << b;
        }
    }
    EXPECT_EQ(names.size(), 62u);
    EXPECT_EQ(ZiWeiStarLevel(26), 0);
    EXPECT_EQ(ZiWeiStarLevel(27), 1);
    EXPECT_EQ(ZiWeiStarLevel(31), 1);
    EXPECT_EQ(ZiWeiStarLevel(32), 2);
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(GbkLength(PalaceName(k)), 6);
        EXPECT_EQ(GbkLength(StageName(k)), 4);
        EXPECT_EQ(GbkLength(MingZhuOf(k + 1)), 6);
        EXPECT_EQ(GbkLength(ShenZhuOf(k + 1)), 6);
        EXPECT_EQ(GbkLength(SuiQianLabel(k)), 4);
        EXPECT_EQ(GbkLength(BoShiLabel(k)), 4);
    }
    EXPECT_STREQ(PalaceName(0), "命  宫");
    EXPECT_STREQ(ShenZhuOf(1), "铃  星");
    EXPECT_STREQ(StageName(5), "  衰");
    // The gaps of the brightness table: blanks of two spaces, and 破军 in 巳 a full-width space.
    EXPECT_STREQ(BrightnessOf(1, BranchIndexOf("戌")), "  ");
    EXPECT_STREQ(BrightnessOf(14, BranchIndexOf("巳")), "　");
    EXPECT_STREQ(BrightnessOf(26, BranchIndexOf("亥")), "陷");
}

TEST(ZiWeiTables, EachYearStemTransformsFourDifferentStarsOfTheEveryChartSet) {
    for (int stem = 1; stem <= 10; ++stem) {
        std::set<int> stars;
        for (int kind = 0; kind < 4; ++kind) {
            const int star = SiHuaStar(stem, kind);
            EXPECT_GE(star, 1);
            EXPECT_EQ(ZiWeiStarLevel(star), 0);
            stars.insert(star);
        }
        EXPECT_EQ(stars.size(), 4u) << stem;
    }
    EXPECT_EQ(SiHuaStar(1, 0), ZiWeiStarNumber("廉贞"));
    EXPECT_EQ(SiHuaStar(10, 2), ZiWeiStarNumber("太阴"));
}

TEST(ZiWeiTables, LookupTablesCoverEveryKey) {
    for (int stem = 1; stem <= 10; ++stem)
        for (auto t : {StemTable::TianKui, StemTable::TianYue, StemTable::LuCun, StemTable::TianGuan, StemTable::TianFu})
            EXPECT_NE(StemTableBranch(t, stem), 0);
    for (int branch = 1; branch <= 12; ++branch)
        for (auto t : {BranchTable::XianChi, BranchTable::GuChen, BranchTable::GuaSu, BranchTable::HuaGai,
                       BranchTable::JieSha, BranchTable::FeiLian, BranchTable::DaHao, BranchTable::PoSui})
            EXPECT_NE(BranchTableBranch(t, branch), 0);
    for (int month = 1; month <= 12; ++month)
        for (auto t : {MonthTable::TianMa, MonthTable::TianWu, MonthTable::TianYue, MonthTable::YinSha})
            EXPECT_NE(MonthTableBranch(t, month), 0);
    EXPECT_EQ(StemTableBranch(StemTable::LuCun, 7), BranchIndexOf("申"));
    EXPECT_EQ(BranchTableBranch(BranchTable::FeiLian, 4), BranchIndexOf("巳"));
    EXPECT_EQ(MonthTableBranch(MonthTable::TianYue, 7), BranchIndexOf("亥"));
    // 长生 starts: 水 and 土 申, 木 亥, 金 巳, 火 寅.
    EXPECT_EQ(StageStart(2), 9);
    EXPECT_EQ(StageStart(3), 12);
    EXPECT_EQ(StageStart(4), 6);
    EXPECT_EQ(StageStart(5), 9);
    EXPECT_EQ(StageStart(6), 3);
    EXPECT_EQ(JieKongPair(1), std::make_pair(9, 10));
    EXPECT_EQ(JieKongPair(6), std::make_pair(9, 10));
    EXPECT_EQ(JieKongPair(10), std::make_pair(1, 2));
}
