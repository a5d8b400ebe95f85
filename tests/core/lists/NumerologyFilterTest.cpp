// The numerology filter's conditions, its counter and caption, and the rows of its three tables.
#include "core/lists/FilterTables.h"
#include "core/lists/NumerologyFilter.h"
#include "support/NumerologyDatabase.h"

#include <gtest/gtest.h>

#include <functional>

using namespace seldora;

namespace {

// Grids "天,人,地,外,总"; titles by the elements of 天, 人, 地 (1-2 木, 3-4 火, 5-6 土, 7-8 金, 9-10 水).
const std::vector<NameRecord> kNames = {
    {"张一", "张", "经典", "", "火-木-水", "", "", "13,21,15,7,31", 95},   // 火木土
    {"张二", "张", "经典", "", "火-金-土", "", "", "13,2,15,7,31", 94},    // 人格 2
    {"张三", "张", "经典", "", "火-火-火", "", "", "13,26,15,7,31", 93},   // 人格 26
    {"张四", "张", "经典", "", "火-木-水", "", "", "13,21,15,7,31,", 79},  // scores 79
    {"张五", "张", "经典", "", "火-土-木", "", "", "13,21,15,7", 92},      // no 总格
    {"张六", "张", "经典", "", "--", "", "", "13,21,15,7,31", 91},         // no elements
    {"张七", "张", "经典", "", "火-木-水", "", "", "19,21,15,7,31", 90},   // 水木土
    {"李一", "李", "经典", "", "火-木-水", "", "", "13,21,15,7,31", 99},
};

struct Case {
    const char* what;
    std::function<void(NumerologyFilterConditions&)> set;
    std::vector<std::string> expected;
};

const std::string kEveryNumber = AllNumbersList();
const std::string kEveryTitle = [] {
    std::string all;
    for (const char* a : kElements)
        for (const char* b : kElements)
            for (const char* c : kElements)
                all += std::string(a) + b + c + ",";
    return all;
}();

void AcceptEverything(NumerologyFilterConditions& c) {
    c.person = c.earth = c.outer = c.total = kEveryNumber;
    c.talents = kEveryTitle;
}

const Case kCases[] = {
    {"the design lists: 人格 2 and 26 out, 21 in; the 火木土 configuration is good",
     [](auto&) {}, {"张一", "张六", "张七"}},
    {"every number and title: all but the 79 and the name without 总格", AcceptEverything,
     {"张一", "张二", "张三", "张六", "张七"}},
    {"26 passes once the person list is the 47 numbers",
     [](auto& c) { c.person = kGoodNumbers47; }, {"张一", "张三", "张六", "张七"}},
    {"entries read as whole numbers, spaces and leading zeros allowed",
     [](auto& c) { c.person = " 021 ,x,"; }, {"张一", "张六", "张七"}},
    {"an empty grid list passes nothing", [](auto& c) { c.earth = ""; }, {}},
    {"an empty title list passes nothing", [](auto& c) { c.talents = ""; }, {}},
    {"only the accepted titles",
     [](auto& c) {
         AcceptEverything(c);
         c.talents = "水木土,";
     },
     {"张七"}},
    {"all-elements with every box: any element suffices, none fails",
     [](auto& c) {
         AcceptEverything(c);
         c.elements.setTicked(ElementOptionKind::All, true, true);
     },
     {"张一", "张二", "张三", "张七"}},
    {"all-elements with one box: that element somewhere",
     [](auto& c) {
         AcceptEverything(c);
         c.elements.setTicked(ElementOptionKind::All, true);
         c.elements[ElementOptionKind::All].boxes = *ElementBoxesOf("金");
     },
     {"张二"}},
    {"all-elements without a ticked box rejects every name",
     [](auto& c) {
         AcceptEverything(c);
         c.elements.setTicked(ElementOptionKind::All, true);
     },
     {}},
    {"second-character element",
     [](auto& c) {
         AcceptEverything(c);
         c.elements.setTicked(ElementOptionKind::Second, true);
         c.elements[ElementOptionKind::Second].boxes = *ElementBoxesOf("火");
     },
     {"张三"}},
};

class NumerologyFilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<test::N81Row> numbers;
        for (int i = 1; i <= 3; ++i)
            numbers.push_back({std::to_string(i), "yy" + std::to_string(i), i == 2 ? "大凶" : "大吉", "as<BR>运",
                               "第一行<BR>第二行"});
        test::CreateNumerologyDatabase(m_dir / "newdata.dll", numbers,
                                       {{"木木木", "吉"}, {"木木火", "凶"}, {"木木土", "平"}});
        ASSERT_TRUE(m_db.open(m_dir / "newdata.dll"));
        for (const NameRecord& r : kNames) ASSERT_TRUE(m_db.storeNameRecord(r));
    }

    test::TempDir m_dir;
    NameDatabase m_db;
};

std::vector<std::string> NamesOf(const std::vector<NameRecord>& records) {
    std::vector<std::string> names;
    for (const auto& r : records) names.push_back(r.name);
    return names;
}

} // namespace

TEST_F(NumerologyFilterTest, EachConditionKeepsExactlyItsNames) {
    for (const Case& c : kCases) {
        NumerologyFilterConditions conditions;
        c.set(conditions);
        EXPECT_EQ(NamesOf(RunNumerologyFilter(m_db, "张", conditions)), c.expected) << c.what;
    }
}

TEST_F(NumerologyFilterTest, ARunExaminesEveryNameOfTheSurname) {
    FilterRun run = NumerologyFilterRun(m_db, "张", {});
    EXPECT_EQ(run.total(), 7);
    run.step(2);
    EXPECT_EQ(run.examined(), 2);
    EXPECT_EQ(ExaminedCounterText(run.examined()), "0002");
}

TEST_F(NumerologyFilterTest, NumberTablesOpenWithTheirTicksAndShowOneLinePerCell) {
    const auto heaven = NumberTableRows(m_db, NumberTable::Heaven);
    ASSERT_EQ(heaven.size(), 81u);
    EXPECT_EQ(heaven[0].number, 1);
    EXPECT_EQ(heaven[0].yy, "yy1");
    EXPECT_EQ(heaven[1].jx, "大凶");
    EXPECT_EQ(heaven[2].as, "as 运");
    EXPECT_EQ(heaven[2].content, "第一行 第二行");
    EXPECT_EQ(heaven[80].number, 81);
    EXPECT_EQ(heaven[80].yy, "") << "a short table leaves the rest empty";
    EXPECT_EQ(TickedNumbersText(heaven), AllNumbersList());

    auto grid = NumberTableRows(m_db, NumberTable::Grid);
    EXPECT_EQ(TickedNumbersText(grid), kGoodNumbers47);
    grid[25].ticked = false; // 26
    grid[67].ticked = false; // 68
    EXPECT_EQ(TickedNumbersText(grid), kGoodNumbers45);

    auto talents = TalentTableRows(m_db);
    ASSERT_EQ(talents.size(), 3u);
    EXPECT_EQ(TickedTitlesText(talents), "木木木,木木土,");
    talents[1].ticked = true;
    EXPECT_EQ(TickedTitlesText(talents), "木木木,木木火,木木土,");
}

TEST(NumerologyFilterTexts, CounterAndCaption) {
    struct Row {
        int examined;
        const char* text;
    };
    for (const Row& r : {Row{0, "0000"}, Row{1, "0001"}, Row{42, "0042"}, Row{9999, "9999"}, Row{10000, "0000"},
                         Row{12345, "2345"}})
        EXPECT_EQ(ExaminedCounterText(r.examined), r.text) << r.examined;
    EXPECT_EQ(NumerologyFilterCaption("张"), "数理筛选     （姓氏<张>属性为<火>）");
}
