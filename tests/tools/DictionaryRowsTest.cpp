// A dictionary row: our own explanation leads, the facts follow; the columns a lookup shows.
#include "tools/refdb/DictionaryRows.h"

#include <gtest/gtest.h>

using namespace refdb;

namespace {

CharFact Jiang() {
    CharFact f;
    f.codePoint = U'江';
    f.character = "江";
    f.plainStrokes = 6;
    f.kangxi = {7, KangxiCount::Source::Radical, "江", 85, 3, false};
    f.readings = {"jiāng"};
    f.radical = 85;
    f.residual = 3;
    f.wubi = "iag";
    f.element = {"水", "义", "江河", true};
    return f;
}

// The radical table is loaded once, through a function-local static, and shared by every test. The
// path is built from the SELDORA_SOURCE_DIR compile definition.
const RadicalTable& Radicals() {
    static const RadicalTable table = RadicalTable::load(std::string(SELDORA_SOURCE_DIR) + "/data/chars/radicals.tsv");
    return table;
}

} // namespace

TEST(DictionaryRows, ColumnsAndGeneratedPages) {
    // A null text pointer means no explanation of ours, so both columns hold only the facts.
    const DictionaryRow row = MakeDictionaryRow(Jiang(), Radicals(), nullptr);
    EXPECT_EQ(row.zi, "江");
    // py is the reading without tone marks: "jiāng" gives "jiang".
    EXPECT_EQ(row.py, "jiang");
    EXPECT_EQ(row.pinyin, "jiāng");
    // bushou is radical 85 looked up in the table ("水"), not the character itself.
    EXPECT_EQ(row.bushou, "水");
    EXPECT_EQ(row.bihua, 6);
    EXPECT_EQ(row.wubi, "iag");
    EXPECT_NE(row.jijie.find("康熙笔画：7"), std::string::npos);
    EXPECT_NE(row.xiangjie.find("部首水4画，部外3画"), std::string::npos);
    EXPECT_NE(row.xiangjie.find("按字义（江河）"), std::string::npos);
    EXPECT_EQ(row.xiangjie.find("英文释义"), std::string::npos) << "no gloss of ours, none shown";
}

TEST(DictionaryRows, OurExplanationLeadsAndTheFactsStay) {
    // Two records for 江 and two table lines for 江 still give two entries, one for 江 and one for 河.
    // Duplicates therefore collapse per character.
    const auto texts = DictionaryTexts(ParseRecords("@zi 江\n@jijie\n大河。\n长江。\n@xiangjie\n江河湖海。\n%%\n"
                                                    "@zi 江\n@jijie 重复\n%%\n"),
                                       ParseTable("江\tlarge river; the Yangtze & <its banks>\n江\tagain\n河\triver\n"));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts.at("河").english, "river") << "a gloss without an explanation still has its page";
    const DictionaryRow row = MakeDictionaryRow(Jiang(), Radicals(), &texts.at("江"));
    // rfind(x, 0) == 0 is a prefix test. The first record's lines are joined by <br> and a blank
    // line separates them from the facts. The duplicate record's "重复" does not come in between.
    EXPECT_EQ(row.jijie.rfind("大河。<br>长江。<br><br><b>江</b>", 0), 0u);
    EXPECT_EQ(row.xiangjie.rfind("江河湖海。<br><br><b>康熙笔画</b>", 0), 0u);
    EXPECT_NE(row.jijie.find("康熙笔画：7"), std::string::npos);
    // The gloss expected is the first table line for 江, with &, < and > HTML-escaped.
    EXPECT_NE(row.xiangjie.find("<b>英文释义</b>：large river; the Yangtze &amp; &lt;its banks&gt;<br>"),
              std::string::npos);
}

TEST(DictionaryRows, EachFactOnceAndTheFormShownIsTheFormCounted) {
    CharFact f = Jiang();
    f.character = "范";
    f.traditional = {"範", "范"};
    f.kangxi = {11, KangxiCount::Source::Radical, "范", 140, 5, true};
    const DictionaryRow row = MakeDictionaryRow(f, Radicals(), nullptr);
    const std::string page = row.jijie + row.xiangjie;
    // Each label must occur exactly once across both columns joined. The full-width space before
    // "笔画：" stops it matching inside "康熙笔画：".
    for (const char* fact : {"康熙笔画：", "字意五行：", "繁体：", "五笔：", "　笔画："}) {
        const size_t first = page.find(fact);
        ASSERT_NE(first, std::string::npos) << fact;
        // Searching again from first + 1 finds any second occurrence.
        EXPECT_EQ(page.find(fact, first + 1), std::string::npos) << fact;
    }
    // The character 范 is itself among its traditional forms, so the page names it and marks 範 as a
    // different meaning.
    EXPECT_NE(page.find("繁体：范（本字即繁体；另有“範”，义别）"), std::string::npos);
    EXPECT_NE(page.find("作姓氏用本字计"), std::string::npos);
    // With one traditional form that differs from the character, that form is shown plainly and
    // ends with <br>.
    f.character = "张";
    f.traditional = {"張"};
    f.kangxi = {11, KangxiCount::Source::Radical, "張", 57, 8, false};
    EXPECT_NE(MakeDictionaryRow(f, Radicals(), nullptr).jijie.find("繁体：張<br>"), std::string::npos);
}

TEST(DictionaryRows, CharacterWithoutRadicalIsHardToLookUp) {
    CharFact f;
    f.character = "〇";
    // A fact with nothing but its character set has no radical, and its radical text is "难检字".
    EXPECT_EQ(RadicalText(f, Radicals()), "难检字");
}
