// The super filter over a handful of stored names: every condition with its edge cases, one table.
#include "core/lists/SuperFilter.h"
#include "support/NumerologyDatabase.h"

#include <gtest/gtest.h>

#include <functional>

using namespace seldora;

namespace {

// Stored texts chosen per case below; a name's letter in the comments is its last character.
const std::vector<NameRecord> kNames = {
    // surname, mode, pinyin, elements, plain strokes, Kangxi strokes, grids, score
    {"张力", "张", "经典", "zhāng lì ", "火-火", "7-2", "11-2", "12,13,3,2,13", 80},
    {"张李明", "张", "高分", "zhāng lǐ míng ", "火-木-水", "7-7-8", "7-12-8", "12,18,20,9,27", 95},
    {"张里金", "张", "经典", "zhāng lǐ jīn ", "火-土-金", "7-7-8", "7-12-14", "12,18,26,15,33", 91},
    {"张吕文", "张", "明星", "zhāng lǚ wén ", "火-火-水", "7-6-4", "11-7-4", "12,18,11,5,22", 90},
    {"张路遥", "张", "经典", "zhāng lù yáo ", "火-火-土", "7-13-13", "11-13-17", "12,24,30,18,41", 60},
    {"张甲乙", "张", "经典", "zhāng jiǎ yǐ ", "金-木-火", "7-5-1", "5-5-10", "6,10,15,11,20", 70},
    {"张丙丁", "张", "经典", "zhāng bīng dīng ", "金-水-木", "7-5-2", "5-5-2", "6,10,7,3,12", 75},
    {"张三丰", "张", "诗词", "zhāng sān fēng ", "火-金-水", "7-3-4", "11-3-18", "12,14,21,19,32", 88},
    {"欧阳娜娜", "欧阳", "经典", "ōu yáng nà nà ", "土-土-火-火", "8-6-9-9", "15-17-10-10", "32,27,20,11,52", 85},
    {"O'a", "O'", "经典", "o a ", "-", "1-1", "1-1", "", 99},
};

struct Case {
    const char* what;
    std::function<void(SuperFilterConditions&)> set;
    std::vector<std::string> expected;
    const char* surname = "张";
};

void TickElements(SuperFilterConditions& c, ElementOptionKind kind, std::string_view elements) {
    c.elements.setTicked(kind, true);
    c.elements[kind].boxes = *ElementBoxesOf(elements);
}

void Kangxi(SuperFilterConditions& c, StrokeRange SuperFilterConditions::*range, int low, int high) {
    c.strokeKind = StrokeKind::Kangxi;
    c.*range = {true, low, high};
}

const std::vector<std::string> kAboveSixty = {"张李明", "张里金", "张吕文", "张三丰", "张力", "张丙丁", "张甲乙"};

std::vector<std::string> Without(std::vector<std::string> names, const std::string& gone) {
    std::erase(names, gone);
    return names;
}

const Case kCases[] = {
    {"the default lists names scoring above 60, best first; 60 itself is out", [](auto&) {}, kAboveSixty},
    {"a minimum of 90 lists 91 and above", [](auto& c) { c.minimumScore = 90; }, {"张李明", "张里金"}},
    {"a minimum of 0 lists them all", [](auto& c) { c.minimumScore = 0; },
     {"张李明", "张里金", "张吕文", "张三丰", "张力", "张丙丁", "张甲乙", "张路遥"}},
    {"the mode restriction keeps the mode's names", [](auto& c) { c.modeOnly = "经典"; },
     {"张里金", "张力", "张丙丁", "张甲乙"}},
    {"a mode restriction with an empty mode restricts nothing", [](auto& c) { c.modeOnly = ""; }, kAboveSixty},
    {"second-character element without a ticked box rejects every name",
     [](auto& c) { c.elements.setTicked(ElementOptionKind::Second, true); }, {}},
    {"second-character element reads GBK bytes 3 and 4",
     [](auto& c) { TickElements(c, ElementOptionKind::Second, "木土"); }, {"张李明", "张里金", "张甲乙"}},
    {"a two-character name's second character is its given name",
     [](auto& c) { TickElements(c, ElementOptionKind::Second, "火"); }, {"张吕文", "张力"}},
    {"a two-character name has no third character to match: 张力's 火 is its second",
     [](auto& c) { TickElements(c, ElementOptionKind::Third, "火"); }, {"张甲乙"}},
    {"last-character element", [](auto& c) { TickElements(c, ElementOptionKind::Third, "水"); },
     {"张李明", "张吕文", "张三丰"}},
    {"second and last character together",
     [](auto& c) {
         TickElements(c, ElementOptionKind::Second, "火");
         TickElements(c, ElementOptionKind::Third, "水");
     },
     {"张吕文"}},
    {"all characters must hold every ticked element: 金-木-火 out, 金-水-木 in",
     [](auto& c) { TickElements(c, ElementOptionKind::All, "金水"); }, {"张三丰", "张丙丁"}},
    {"all characters with no ticked element rejects nothing",
     [](auto& c) { c.elements.setTicked(ElementOptionKind::All, true); }, kAboveSixty},
    {"no character may hold 火, the surname's included",
     [](auto& c) { TickElements(c, ElementOptionKind::None, "火"); }, {"张丙丁"}},
    {"Kangxi total 20 to 30: 7-12-8 in, 7-12-14 out",
     [](auto& c) { Kangxi(c, &SuperFilterConditions::totalStrokes, 20, 30); }, {"张李明", "张吕文", "张甲乙"}},
    {"plain total reads the other stroke column",
     [](auto& c) {
         c.strokeKind = StrokeKind::Plain;
         c.totalStrokes = {true, 20, 30};
     },
     {"张李明", "张里金"}},
    {"stroke ranges without a stroke kind are ignored",
     [](auto& c) { c.totalStrokes = c.secondStrokes = {true, 1, 2}; }, kAboveSixty},
    {"a two-character name's second-character strokes are its given name's",
     [](auto& c) { Kangxi(c, &SuperFilterConditions::secondStrokes, 1, 2); }, {"张力"}},
    {"a two-character name's third-character strokes are 0",
     [](auto& c) { Kangxi(c, &SuperFilterConditions::thirdStrokes, 1, 30); }, Without(kAboveSixty, "张力")},
    {"last-character strokes read after the last dash",
     [](auto& c) { Kangxi(c, &SuperFilterConditions::thirdStrokes, 8, 10); }, {"张李明", "张甲乙"}},
    {"second pinyin LI: any case, any tone",
     [](auto& c) { c.secondPinyin = {true, "LI"}; }, {"张李明", "张里金", "张力"}},
    {"second pinyin with a tone mark", [](auto& c) { c.secondPinyin = {true, " lǐ "}; },
     {"张李明", "张里金", "张力"}},
    {"lv finds 吕", [](auto& c) { c.secondPinyin = {true, "lv"}; }, {"张吕文"}},
    {"lü finds 吕", [](auto& c) { c.secondPinyin = {true, "lü"}; }, {"张吕文"}},
    {"a typed u finds ü and u",
     [](auto& c) {
         c.minimumScore = 0;
         c.secondPinyin = {true, "lu"};
     },
     {"张吕文", "张路遥"}},
    {"third pinyin", [](auto& c) { c.thirdPinyin = {true, "Míng"}; }, {"张李明"}},
    {"the given name's pinyin joined contains the typed text",
     [](auto& c) { c.givenPinyin = {true, "an f"}; }, {"张三丰"}},
    {"pleasing tones drop 平平平", [](auto& c) { c.pleasingTones = true; },
     Without(Without(kAboveSixty, "张三丰"), "张丙丁")},
    {"the given name must contain a character", [](auto& c) { c.mustContain = "金"; }, {"张里金"}},
    {"the surname is not part of the given name", [](auto& c) { c.mustContain = "张"; }, {}},
    {"fixed second character",
     [](auto& c) {
         c.generationPosition = GenerationCharPosition::Second;
         c.generationChar = "李";
     },
     {"张李明"}},
    {"fixed last character",
     [](auto& c) {
         c.generationPosition = GenerationCharPosition::Third;
         c.generationChar = "金";
     },
     {"张里金"}},
    {"a fixed character of two characters matches no name",
     [](auto& c) {
         c.generationPosition = GenerationCharPosition::Second;
         c.generationChar = "李明";
     },
     {}},
    {"a fixed character without its position is ignored", [](auto& c) { c.generationChar = "李"; }, kAboveSixty},
    {"after a compound surname the second character is the given name's first: 阳's 土 is not it",
     [](auto& c) { TickElements(c, ElementOptionKind::Second, "土"); }, {}, "欧阳"},
    {"after a compound surname the second character's element is 娜's",
     [](auto& c) { TickElements(c, ElementOptionKind::Second, "火"); }, {"欧阳娜娜"}, "欧阳"},
    {"after a compound surname the third character's element is the given name's second",
     [](auto& c) { TickElements(c, ElementOptionKind::Third, "火"); }, {"欧阳娜娜"}, "欧阳"},
    {"a compound surname's second syllable is not the second character's",
     [](auto& c) { c.secondPinyin = {true, "yang"}; }, {}, "欧阳"},
    {"after a compound surname the second and third syllables are the given name's",
     [](auto& c) {
         c.secondPinyin = {true, "na"};
         c.thirdPinyin = {true, "na"};
     },
     {"欧阳娜娜"}, "欧阳"},
    {"a compound surname's second half is not part of the given name", [](auto& c) { c.mustContain = "阳"; }, {},
     "欧阳"},
    {"after a compound surname the second-character strokes are the given name's first",
     [](auto& c) { Kangxi(c, &SuperFilterConditions::secondStrokes, 10, 10); }, {"欧阳娜娜"}, "欧阳"},
    {"after a compound surname 阳's strokes are no character's",
     [](auto& c) { Kangxi(c, &SuperFilterConditions::secondStrokes, 17, 17); }, {}, "欧阳"},
    {"after a compound surname the fixed second character is the given name's first",
     [](auto& c) {
         c.generationPosition = GenerationCharPosition::Second;
         c.generationChar = "娜";
     },
     {"欧阳娜娜"}, "欧阳"},
    {"a four-character total counts every character",
     [](auto& c) { Kangxi(c, &SuperFilterConditions::totalStrokes, 45, 60); }, {"欧阳娜娜"}, "欧阳"},
    {"a surname with an apostrophe is just a value", [](auto&) {}, {"O'a"}, "O'"},
};

class SuperFilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::CreateNumerologyDatabase(m_dir / "newdata.dll", {}, {});
        ASSERT_TRUE(m_db.open(m_dir / "newdata.dll"));
        for (const NameRecord& r : kNames) ASSERT_TRUE(m_db.storeNameRecord(r));
    }
    static std::vector<std::string> NamesOf(const std::vector<NameRecord>& records) {
        std::vector<std::string> names;
        for (const auto& r : records) names.push_back(r.name);
        return names;
    }

    test::TempDir m_dir;
    NameDatabase m_db;
};

} // namespace

TEST_F(SuperFilterTest, EachConditionKeepsExactlyItsNames) {
    for (const Case& c : kCases) {
        SuperFilterConditions conditions;
        c.set(conditions);
        EXPECT_EQ(NamesOf(RunSuperFilter(m_db, c.surname, conditions)), c.expected) << c.what;
    }
}

TEST_F(SuperFilterTest, StepsReadPagesInScoreOrderAndCountWhatTheyExamined) {
    for (int i = 0; i < 7; ++i)
        m_db.storeNameRecord({"李" + std::to_string(i), "李", "经典", "lǐ x ", "木-水", "7-2", "7-2", "", 70});
    m_db.storeNameRecord({"李高", "李", "经典", "lǐ gāo ", "木-水", "7-2", "7-2", "", 90});
    SuperFilterConditions conditions;
    FilterRun run = SuperFilterRun(m_db, "李", conditions);
    EXPECT_EQ(run.total(), 8);
    std::vector<std::string> names;
    while (!run.finished()) {
        const int before = run.examined();
        for (const NameRecord& r : run.step(3)) names.push_back(r.name);
        EXPECT_LE(run.examined() - before, 3);
    }
    EXPECT_EQ(run.examined(), 8);
    EXPECT_EQ(names, (std::vector<std::string>{"李高", "李0", "李1", "李2", "李3", "李4", "李5", "李6"}))
        << "equal scores in storing order across pages";

    std::atomic<bool> stop{true};
    FilterRun stopped = SuperFilterRun(m_db, "李", conditions);
    EXPECT_TRUE(stopped.runAll(&stop).empty());
    EXPECT_EQ(stopped.examined(), 0);
}

TEST_F(SuperFilterTest, TypedWildcardsInTheModeMatchThemselves) {
    m_db.storeNameRecord({"王一", "王", "经_典", "wáng yī ", "土-土", "4-1", "5-1", "", 90});
    m_db.storeNameRecord({"王二", "王", "经点典", "wáng èr ", "土-土", "4-2", "5-2", "", 90});
    for (const auto& [mode, expected] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"_", {"王一"}}, {"%", {}}, {"经_典", {"王一"}}}) {
        SuperFilterConditions conditions;
        conditions.modeOnly = mode;
        EXPECT_EQ(NamesOf(RunSuperFilter(m_db, "王", conditions)), expected) << mode;
    }
}

TEST(SuperFilterTexts, MinimumScoreIsADecimalNumber) {
    EXPECT_EQ(ParseMinimumScore("60"), 60.0);
    EXPECT_EQ(ParseMinimumScore(" 92.5 "), 92.5);
    EXPECT_EQ(ParseMinimumScore("-1"), -1.0);
    EXPECT_EQ(ParseMinimumScore("+85"), 85.0);
    EXPECT_EQ(ParseMinimumScore(".5"), 0.5);
    EXPECT_EQ(ParseMinimumScore("5."), 5.0);
    for (const char* bad : {"", "abc", "60a", "6 0", ".", "1e3", "nan"})
        EXPECT_FALSE(ParseMinimumScore(bad)) << bad;
    EXPECT_EQ(MinimumScoreItems().front(), "0");
    EXPECT_EQ(MinimumScoreItems().back(), "99");
    EXPECT_EQ(MinimumScoreItems().size(), 18u);
}

TEST(SuperFilterTexts, StrokeValuesOfAStrokeText) {
    struct Row {
        const char* text;
        int second, third, total;
    };
    // `second` and `third` at index 1 and 2, as after a one-character surname.
    for (const Row& r : {Row{"7-12-8", 12, 8, 27}, Row{"7-12", 12, 0, 19}, Row{"15-17-10-10", 17, 10, 52},
                         Row{"7--8", 0, 8, 15}, Row{"", 0, 0, 0}, Row{"7x-3", 3, 0, 10}}) {
        EXPECT_EQ(CharStrokes(r.text, 1), r.second) << r.text;
        EXPECT_EQ(CharStrokes(r.text, 2), r.third) << r.text;
        EXPECT_EQ(TotalStrokes(r.text), r.total) << r.text;
    }
    EXPECT_EQ(CharStrokes("15-17-10-10", 3), 10);
    EXPECT_EQ(CharStrokes("15-17-10-10", 4), 0);
}

TEST(SuperFilterTexts, FilterModeFollowsTheChosenModeAndSkipsUnstoredOnes) {
    EXPECT_EQ(FilterModeOf(GenerationMode::Star)->text, "明星");
    EXPECT_EQ(FilterModeOf(GenerationMode::Star)->caption, "明星字库");
    EXPECT_EQ(FilterModeOf(GenerationMode::Combination)->text, "组合");
    EXPECT_FALSE(FilterModeOf(GenerationMode::EnglishNames));
    EXPECT_FALSE(FilterModeOf(GenerationMode::Nicknames));
}
