// Readings in the order a name wants them, and the element rules for characters nobody curated.
#include "tools/refdb/ElementRules.h"
#include "tools/refdb/Readings.h"

#include <gtest/gtest.h>

using namespace refdb;

TEST(Readings, NameReadingFirstAndNeverANeutralTone) {
    UnihanEntry zhong;
    zhong.mandarin = "zhōng";
    zhong.tghz2013 = "480.020:zhōng 481.040:zhòng";
    zhong.hanyuPinyin = "10028.100:zhōng,zhòng";
    EXPECT_EQ(OrderedReadings(zhong), (std::vector<std::string>{"zhōng", "zhòng"}));
    EXPECT_EQ(OrderedReadings(zhong, "zhòng"), (std::vector<std::string>{"zhòng", "zhōng"}));

    UnihanEntry zi;
    zi.mandarin = "zi";
    zi.xhc1983 = "1:zǐ 2:zi";
    EXPECT_EQ(OrderedReadings(zi), (std::vector<std::string>{"zǐ", "zi"}));
    EXPECT_TRUE(OrderedReadings(UnihanEntry{}).empty());
}

TEST(Readings, FirstReadingKeepsToTheStandardDictionary) {
    using Source = FirstReading::Source;
    UnihanEntry luo, zhu, tuo, rare;
    luo.mandarin = "luō";
    luo.tghz2013 = "0871.050:luó";
    zhu.mandarin = "zhe";
    zhu.tghz2013 = "1514.040:zhù 1527.031:zhuó";
    tuo.mandarin = "tà";
    tuo.tghz2013 = "1264.010:tà 1333.050:tuò";
    rare.mandarin = "chěn";
    const std::tuple<const UnihanEntry*, const char*, const char*, const char*, Source> cases[] = {
        {&luo, "", "", "luó", Source::OnlyStandard}, {&zhu, "", "zhù", "zhù", Source::Decided},
        {&zhu, "", "", "zhe", Source::Undecided},     {&tuo, "", "", "tà", Source::Usual},
        {&tuo, "tuò", "", "tuò", Source::Name},       {&rare, "", "", "chěn", Source::Usual},
    };
    for (const auto& [entry, name, decided, reading, source] : cases) {
        const FirstReading first = ChooseFirstReading(*entry, name, decided);
        EXPECT_EQ(first.reading, reading) << entry->mandarin;
        EXPECT_EQ(first.source, source) << entry->mandarin;
    }
    EXPECT_EQ(StandardReadings(zhu), (std::vector<std::string>{"zhù", "zhuó"}));
    EXPECT_EQ(OrderedReadings(luo, "luó"), (std::vector<std::string>{"luó", "luō"}));
}

TEST(Readings, TonelessFormsAndInitials) {
    const std::pair<const char*, const char*> cases[] = {
        {"zhōng", "zhong"}, {"lǚ", "lv"}, {"nǜ", "nv"}, {"ài", "ai"}, {"ḿ", "m"}, {"ê̄", "e"}, {"guan", "guan"}};
    for (const auto& [toned, plain] : cases) EXPECT_EQ(Toneless(toned), plain) << toned;
    const std::pair<const char*, const char*> initials[] = {
        {"zhong", "zh"}, {"chen", "ch"}, {"shi", "sh"}, {"zi", "z"}, {"an", ""}, {"er", ""}, {"yu", "y"}, {"lv", "l"}};
    for (const auto& [r, i] : initials) EXPECT_EQ(InitialOf(r), i) << r;
    EXPECT_TRUE(HasToneMark("lǚ"));
    EXPECT_FALSE(HasToneMark("lü"));
}

TEST(ElementRules, RadicalFirstThenTheFiveSounds) {
    const RadicalTable radicals = RadicalTable::load(std::string(SELDORA_SOURCE_DIR) + "/data/chars/radicals.tsv");
    // A radical that carries an element decides, whatever the reading.
    const std::tuple<int, bool, const char*, const char*> byRadical[] = {
        {167, true, "zhen", "金"}, {75, false, "yang", "木"}, {140, false, "fang", "木"}, {118, false, "zhu", "木"},
        {115, false, "qiu", "木"},  {85, false, "jiang", "水"}, {15, false, "bing", "水"}, {173, false, "lei", "水"},
        {86, false, "ran", "火"},   {32, false, "cheng", "土"}, {46, false, "feng", "土"}, {112, false, "bi", "土"},
        {102, false, "tian", "土"},
    };
    for (const auto& [n, simplified, reading, element] : byRadical) {
        const ElementDecision d = RuleElement(radicals, n, simplified, reading);
        EXPECT_EQ(d.element, element) << n;
        EXPECT_EQ(d.basis, "形") << n;
    }
    EXPECT_EQ(RuleElement(radicals, 167, true, "zhen").note, "钅部属金");
    // Otherwise the initial of the reading.
    const std::pair<const char*, const char*> bySound[] = {
        {"guo", "木"}, {"kai", "木"}, {"hao", "木"}, {"jia", "木"}, {"qing", "木"}, {"xin", "木"},
        {"de", "火"},  {"tian", "火"}, {"ning", "火"}, {"li", "火"}, {"zhang", "火"}, {"chen", "火"},
        {"shi", "火"}, {"ren", "火"}, {"an", "土"},   {"yu", "土"}, {"wang", "土"},   {"zong", "金"},
        {"cai", "金"}, {"si", "金"},  {"bo", "水"},   {"pu", "水"}, {"ming", "水"},   {"fang", "水"},
    };
    for (const auto& [reading, element] : bySound) {
        const ElementDecision d = RuleElement(radicals, 30, false, reading);
        EXPECT_EQ(d.element, element) << reading;
        EXPECT_EQ(d.basis, "音") << reading;
    }
    EXPECT_EQ(RuleElement(radicals, 30, false, "an").note, "零声母属土");
    EXPECT_EQ(RuleElement(radicals, 30, false, "").element, "");
}

TEST(ElementRules, CuratedRowsAndTheirExplanation) {
    const auto curated = CuratedElements(ParseTable("江\t水\t义\t江河\n镇\t金\t形\n坏\t铁\t义\n\t水\n周\t金\t例\n"));
    ASSERT_EQ(curated.size(), 3u);
    EXPECT_EQ(curated.at("江").explanation(), "按字义（江河）");
    EXPECT_EQ(curated.at("周").explanation(), "按姓名学通行归类");
    EXPECT_TRUE(curated.at("镇").curated);
}
