// seldora-cli filter and numerology-filter over a temporary data root: one option per condition, the
// common row, and the refusals the windows make too.
#include "CliRun.h"
#include "core/db/NameDatabase.h"
#include "core/numerology/AcceptedLists.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace seldora;

namespace {

using test::CliRun;

class FilterCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Run({"init"}).code, 0);
        NameDatabase db;
        ASSERT_TRUE(db.open(m_root / "seldora" / "data" / "newdata.dll"));
        const std::vector<NameRecord> names = {
            {"张李明", "张", "高分", "zhāng lǐ míng ", "火-木-水", "7-7-8", "11-7-8", "15,18,15,5,26", 95},
            {"张吕文", "张", "经典", "zhāng lǚ wén ", "火-火-水", "7-6-4", "11-7-4", "13,18,17,5,21", 90},
            {"张三丰", "张", "经典", "zhāng sān fēng ", "火-金-水", "7-3-4", "11-3-18", "11,13,21,7,33", 88},
            {"张一二", "张", "经典", "zhāng yī èr ", "火-土-火", "7-1-2", "11-1-2", "12,12,3,3,14", 60},
        };
        for (const NameRecord& r : names) ASSERT_TRUE(db.storeNameRecord(r));
    }
    CliRun Run(std::vector<std::string> args) { return test::RunCliIn(m_root.path(), args); }
    std::vector<std::string> Names(std::vector<std::string> args) {
        args.insert(args.begin(), "--json");
        const CliRun run = Run(args);
        EXPECT_EQ(run.code, 0) << run.err;
        std::vector<std::string> names;
        for (const auto& row : run.objects()) names.push_back(row["name"]);
        return names;
    }

    test::TempDir m_root;
};

} // namespace

TEST_F(FilterCommandsTest, EachOptionKeepsItsNames) {
    struct Row {
        std::vector<std::string> args;
        std::vector<std::string> expected;
    };
    const Row rows[] = {
        {{}, {"张李明", "张吕文", "张三丰"}},
        {{"--min-score", "89"}, {"张李明", "张吕文"}},
        {{"--mode-only", "经典"}, {"张吕文", "张三丰"}},
        {{"--second-element", "木金"}, {"张李明", "张三丰"}},
        {{"--third-element", "水", "--second-element", "火"}, {"张吕文"}},
        {{"--all-elements", "金水"}, {"张三丰"}},
        {{"--no-elements", "木"}, {"张吕文", "张三丰"}},
        {{"--strokes", "kangxi", "--total-strokes", "20-30"}, {"张李明", "张吕文"}},
        {{"--strokes", "plain", "--second-strokes", "6-7"}, {"张李明", "张吕文"}},
        {{"--strokes", "kangxi", "--third-strokes", "18-18"}, {"张三丰"}},
        {{"--second-pinyin", "LI"}, {"张李明"}},
        {{"--second-pinyin", "lv"}, {"张吕文"}},
        {{"--third-pinyin", "feng"}, {"张三丰"}},
        {{"--pinyin", "sanf"}, {"张三丰"}},
        {{"--pleasing-tones"}, {"张李明", "张吕文"}},
        {{"--contains", "三"}, {"张三丰"}},
        {{"--second-char", "吕"}, {"张吕文"}},
        {{"--third-char", "明"}, {"张李明"}},
    };
    for (const Row& r : rows) {
        std::vector<std::string> args = {"filter", "--surname", "张"};
        args.insert(args.end(), r.args.begin(), r.args.end());
        EXPECT_EQ(Names(args), r.expected) << (r.args.empty() ? "" : r.args[0]);
    }
}

TEST_F(FilterCommandsTest, RowsAreTheCommonNameRows) {
    const CliRun plain = Run({"filter", "--surname", " 张 ", "--third-char", "明"});
    EXPECT_EQ(plain.out, "1\t张李明\tzhāng lǐ míng \t火-木-水\t7-7-8\t11-7-8\t15,18,15,5,26\t95\n");
    const auto rows = Run({"--json", "filter", "--surname", "张", "--third-char", "明"}).objects();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["n"], 1);
    EXPECT_EQ(rows[0]["mode"], "高分");
    EXPECT_EQ(rows[0]["score"], 95);
}

TEST_F(FilterCommandsTest, BadConditionsAreRefused) {
    const std::vector<std::vector<std::string>> refused = {
        {"filter"},
        {"filter", "--surname", "张", "--min-score", "六十"},
        {"filter", "--surname", "张", "--mode-only", "英文"},
        {"filter", "--surname", "张", "--second-element", "金x"},
        {"filter", "--surname", "张", "--all-elements", "金", "--second-element", "水"},
        {"filter", "--surname", "张", "--no-elements", "金", "--all-elements", "水"},
        {"filter", "--surname", "张", "--total-strokes", "20-30"},
        {"filter", "--surname", "张", "--strokes", "both"},
        {"filter", "--surname", "张", "--strokes", "plain", "--second-strokes", "0-5"},
        {"filter", "--surname", "张", "--strokes", "plain", "--second-strokes", "5"},
        {"filter", "--surname", "张", "--strokes", "plain", "--total-strokes", "5-81"},
        {"filter", "--surname", "张", "--pinyin", "li", "--second-pinyin", "li"},
        {"filter", "--surname", "张", "--second-char", "李", "--third-char", "明"},
        {"filter", "--surname", "张", "--person", "1,"},
        {"numerology-filter", "--surname", "张", "--person", "1,x,"},
        {"numerology-filter", "--surname", "张", "--talents", "木火,"},
        {"numerology-filter", "--surname", "张", "--min-score", "60"},
    };
    for (const auto& args : refused) {
        const CliRun run = Run(args);
        EXPECT_EQ(run.code, 2) << args.back();
        EXPECT_TRUE(run.out.empty()) << args.back();
        EXPECT_FALSE(run.err.empty()) << args.back();
    }
    EXPECT_NE(Run({"filter", "--surname", "张", "--total-strokes", "20-30"}).err.find("请先选择简体笔画或康熙笔画"),
              std::string::npos);
}

TEST_F(FilterCommandsTest, NumerologyFilterStartsFromTheGoodListsAndTakesItsOwn) {
    // 张李明's 总格 26 is not among the 45 numbers; 张吕文 is 火金金, not a good configuration.
    EXPECT_EQ(Names({"numerology-filter", "--surname", "张"}), (std::vector<std::string>{"张三丰"}));
    EXPECT_EQ(Names({"numerology-filter", "--surname", "张", "--total", kGoodNumbers47}),
              (std::vector<std::string>{"张李明", "张三丰"}));
    EXPECT_EQ(Names({"numerology-filter", "--surname", "张", "--person", "18,", "--total", kGoodNumbers47}),
              (std::vector<std::string>{"张李明"}));
    EXPECT_EQ(Names({"numerology-filter", "--surname", "张", "--talents", "火金金,"}),
              (std::vector<std::string>{"张吕文"}));
    EXPECT_EQ(Names({"numerology-filter", "--surname", "张", "--all-elements", "木", "--total", kGoodNumbers47}),
              (std::vector<std::string>{"张李明"}));
}
