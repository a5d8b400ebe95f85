// The first reading of every character of the general standard table against the readings its standard
// dictionary of 2013 gives, and the tables in data/ that decide the others.
#include "core/chars/CharElement.h"
#include "core/chars/NamePinyin.h"
#include "core/text/Utf8.h"
#include "tools/refdb/ElementRules.h"
#include "tools/refdb/Readings.h"
#include "tools/refdb/TableFile.h"
#include "tools/refdb/Unihan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace refdb;

namespace {

// Keys each row of a data table by its first field. A later row with the same key replaces the
// earlier one.
std::map<std::string, TableRow> DataRows(const std::string& name) {
    std::map<std::string, TableRow> rows;
    for (auto& row : ReadTableFile(std::string(SELDORA_SOURCE_DIR) + "/data/" + name)) rows[Field(row, 0)] = row;
    return rows;
}

bool Contains(const std::vector<std::string>& readings, const std::string& r) {
    return std::find(readings.begin(), readings.end(), r) != readings.end();
}

// Loads Unihan once from the system directory /usr/share/unicode, in a lambda run for the static's
// initialisation. The tests here depend on that installed data.
const UnihanData& Unihan() {
    static const UnihanData data = [] {
        UnihanData d;
        d.load("/usr/share/unicode");
        return d;
    }();
    return data;
}

} // namespace

TEST(FirstReadings, EveryCharacterOfTheGeneralStandardTableReadsAsItsStandardDictionary) {
    const auto nameRows = DataRows("pinyin/name-readings.tsv");
    int checked = 0;
    for (const auto& [cp, entry] : Unihan().entries()) {
        if (!entry.tgh) continue;
        ++checked;
        // The code point is encoded to UTF-8 because the reading functions take strings.
        const std::string c = seldora::EncodeUtf8(cp);
        const auto readings = seldora::CharReadings(c);
        ASSERT_FALSE(readings.empty()) << c;
        // A name-readings row overrides the dictionary check. The first reading must equal the
        // row's second field exactly, and the kTGHZ2013 check is skipped.
        if (auto row = nameRows.find(c); row != nameRows.end()) {
            EXPECT_EQ(readings.front(), Field(row->second, 1)) << c;
            continue;
        }
        // Otherwise the first reading only has to be one of the readings kTGHZ2013 gives, in any
        // position.
        EXPECT_TRUE(Contains(StandardReadings(entry), readings.front()))
            << c << " " << readings.front() << " is no reading of kTGHZ2013 " << entry.tghz2013;
    }
    EXPECT_EQ(checked, 8105);
}

TEST(FirstReadings, EveryDecisionIsNeededAndSaysWhy) {
    // A standard-readings row must name a character of the table and pick one of its standard
    // readings. There must have been a choice (more than one standard reading). The decision must
    // be needed, meaning kMandarin's first reading is not already a standard one. The row must
    // also give a reason in its third field.
    for (const auto& [c, row] : DataRows("pinyin/standard-readings.tsv")) {
        size_t pos = 0;
        // DecodeUtf8 starting at pos 0 yields the key's first code point.
        const UnihanEntry* e = Unihan().find(seldora::DecodeUtf8(c, pos));
        ASSERT_TRUE(e && e->tgh) << c << " is not in the general standard table";
        const auto standard = StandardReadings(*e);
        EXPECT_TRUE(Contains(standard, Field(row, 1))) << c << " " << Field(row, 1);
        EXPECT_GT(standard.size(), 1u) << c << ": the dictionary's only reading needs no decision";
        const auto usual = ParseReadings(e->mandarin);
        EXPECT_FALSE(!usual.empty() && Contains(standard, usual.front())) << c << " keeps its usual reading";
        EXPECT_FALSE(Field(row, 2).empty()) << c;
    }
    // A name reading applies only to a character the reading table knows, and it too must say why.
    for (const auto& [c, row] : DataRows("pinyin/name-readings.tsv")) {
        EXPECT_TRUE(seldora::HasReading(c)) << c;
        EXPECT_FALSE(Field(row, 2).empty()) << c;
    }
}

TEST(FirstReadings, NamesAndWordsReadAsTheStandardDictionary) {
    const std::pair<const char*, const char*> cases[] = {
        // names
        {"罗", "luó"}, {"珩", "héng"}, {"焘", "tāo"}, {"婼", "ruò"}, {"玚", "yáng"}, {"拓", "tuò"}, {"泊", "bó"},
        {"斗", "dǒu"}, {"晟", "shèng"}, {"崴", "wēi"}, {"卜", "bǔ"}, {"甯", "nìng"},
        // everyday words, where kMandarin has the Taiwan reading
        {"绩", "jì"}, {"迹", "jì"}, {"脊", "jǐ"}, {"框", "kuàng"}, {"帧", "zhēn"}, {"驯", "xùn"}, {"颇", "pō"},
        {"著", "zhù"}, {"跶", "dá"}};
    // Only the first reading is compared. Later readings may be anything.
    for (const auto& [c, reading] : cases) EXPECT_EQ(seldora::CharReadings(c).front(), reading) << c;
    // Each syllable is followed by a space, so the full name ends with one.
    EXPECT_EQ(seldora::FullNamePinyin("罗勇", "罗", true), "luó yǒng ");
    EXPECT_EQ(seldora::SurnameReading("甯"), "nìng");
}

// An element decided "by sound" follows the reading the character has now (靓 reads liàng: l belongs to 火).
TEST(FirstReadings, EveryElementBySoundFollowsTheCurrentReading) {
    int checked = 0;
    // Only curated rows decided "by sound" (third field "音") are checked. The element in the
    // second field must follow from the initial of the toneless first reading.
    for (const auto& [c, row] : DataRows("elements/curated.tsv")) {
        if (Field(row, 2) != "音") continue;
        ++checked;
        const auto readings = seldora::CharReadings(c);
        ASSERT_FALSE(readings.empty()) << c;
        const std::string reading = Toneless(readings.front());
        EXPECT_EQ(Field(row, 1), ElementOfInitial(InitialOf(reading))) << c << " " << readings.front();
        // The element lookup must return the curated element too, not only agree with the rule.
        EXPECT_EQ(seldora::CharElement(c), Field(row, 1)) << c;
    }
    // At least 100 such rows are expected, so the loop cannot pass by finding none.
    EXPECT_GT(checked, 100);
    EXPECT_EQ(seldora::CharElement("靓"), "火");
}
