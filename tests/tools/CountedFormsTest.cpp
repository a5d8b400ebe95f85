// The forms whose strokes count, as data/ decides them and as the program carries them: the decision table
// for characters with several traditional forms, the surname forms tied to the surname readings, and every
// character of the general standard table with all the attributes a name record shows.
#include "core/chars/CharElement.h"
#include "core/chars/CharTables.h"
#include "core/chars/NamePinyin.h"
#include "core/chars/Strokes.h"
#include "core/text/Utf8.h"
#include "tools/refdb/OpenccData.h"
#include "tools/refdb/TableFile.h"
#include "tools/refdb/Unihan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace refdb;

namespace {

std::vector<TableRow> DataTable(const std::string& name) {
    return ReadTableFile(std::string(SELDORA_SOURCE_DIR) + "/data/" + name);
}

std::map<std::string, std::string> SurnameForms() {
    std::map<std::string, std::string> forms;
    for (const auto& row : DataTable("chars/kangxi-surnames.tsv")) forms[Field(row, 0)] = Field(row, 1);
    return forms;
}

} // namespace

TEST(CountedForms, EveryDecisionPicksOneOfTheCandidatesAndSaysWhy) {
    OpenccData opencc;
    ASSERT_TRUE(opencc.load(FindOpenccDir()));
    const auto& s2t = opencc.simplifiedToTraditional();
    const auto surnames = SurnameForms();
    std::set<std::string> seen;
    for (const auto& row : DataTable("chars/counted-forms.tsv")) {
        const std::string c = Field(row, 0), form = Field(row, 1);
        EXPECT_TRUE(seen.insert(c).second) << c << " decided twice";
        // One of the converter's forms, or the character itself (强, 致: the form names write).
        auto it = s2t.find(c);
        const bool candidate =
            it != s2t.end() && std::find(it->second.begin(), it->second.end(), form) != it->second.end();
        EXPECT_TRUE(candidate || form == c) << c << " " << form;
        EXPECT_FALSE(Field(row, 2).empty()) << c;
        if (auto s = surnames.find(c); s != surnames.end()) EXPECT_EQ(s->second, form) << c;
        EXPECT_EQ(seldora::ToTraditional(c), form) << c;
    }
    EXPECT_GE(seen.size(), 237u);
}

TEST(CountedForms, EverySurnameIsCountedInAFormThatReadsAsTheSurname) {
    const auto forms = SurnameForms();
    int single = 0;
    for (const auto& row : DataTable("pinyin/surname-readings.tsv")) {
        const std::string surname = Field(row, 0), reading = Field(row, 1);
        if (seldora::Utf8Characters(surname).size() != 1) continue;
        ++single;
        auto it = forms.find(surname);
        ASSERT_NE(it, forms.end()) << surname << " has a reading but no counted form";
        const std::string& form = it->second;
        // The surname's own character, or a traditional form that has the surname's reading.
        const auto readings = seldora::CharReadings(form);
        EXPECT_TRUE(form == surname || std::find(readings.begin(), readings.end(), reading) != readings.end())
            << surname << " " << reading << " counted as " << form;
        EXPECT_EQ(seldora::ToTraditional(surname), form) << surname;
    }
    EXPECT_GE(single, 70);
    EXPECT_EQ(seldora::KangxiStrokes("朴"), 6);
    EXPECT_EQ(seldora::KangxiStrokes("种"), 9);
}

TEST(CountedForms, EveryCharacterOfTheGeneralStandardTableHasItsAttributes) {
    UnihanData unihan;
    ASSERT_TRUE(unihan.load("/usr/share/unicode"));
    const auto& t = seldora::CharTables::embedded();
    int checked = 0;
    for (const auto& [cp, entry] : unihan.entries()) {
        if (!entry.tgh) continue;
        ++checked;
        const std::string c = seldora::EncodeUtf8(cp);
        EXPECT_GE(t.kangxi(cp), std::max(1, t.plain(t.traditional(cp)))) << c;
        EXPECT_GT(t.plain(cp), 0) << c;
        EXPECT_NE(seldora::CharElement(c), "") << c;
        EXPECT_TRUE(seldora::HasReading(c)) << c;
    }
    EXPECT_EQ(checked, 8105);
}

// A character counted in a lighter form than it is itself written (强 as 強 11) is a decision of the
// table, never the converter's accident.
TEST(CountedForms, NoCharacterCountsFewerStrokesThanItIsWrittenWithUnlessDecided) {
    UnihanData unihan;
    ASSERT_TRUE(unihan.load("/usr/share/unicode"));
    std::set<std::string> decided;
    for (const auto& row : DataTable("chars/counted-forms.tsv")) decided.insert(Field(row, 0));
    const auto& t = seldora::CharTables::embedded();
    for (const auto& [cp, entry] : unihan.entries()) {
        if (!entry.tgh && !entry.gb0) continue;
        const std::string c = seldora::EncodeUtf8(cp);
        if (!decided.count(c)) {
            EXPECT_GE(t.kangxi(cp), t.plain(cp)) << c << " counted as " << seldora::ToTraditional(c);
        }
        EXPECT_GE(t.surnameKangxi(cp), t.plain(t.traditional(cp))) << c;
    }
}

// A surname counts its own form: a fixed count of the character in a given name does not reach it.
TEST(CountedForms, SurnamesCountTheirOwnFormAndGivenNamesTheSenseTheyUse) {
    const struct {
        const char* c;
        int given, surname;
    } cases[] = {{"卜", 2, 2}, {"干", 11, 3}, {"台", 14, 14}, {"强", 12, 12}, {"致", 10, 10}, {"须", 12, 12},
                 {"虫", 18, 18}, {"范", 11, 11},  {"熏", 14, 14}, {"粱", 13, 13}, {"嬴", 17, 17}, {"壸", 13, 13},
                 {"江", 7, 7},   {"张", 11, 11}, {"华", 14, 14}, {"芳", 10, 10}, {"四", 5, 5}, {"伟", 11, 11}};
    for (const auto& k : cases) {
        EXPECT_EQ(seldora::KangxiStrokes(k.c), k.given) << k.c;
        EXPECT_EQ(seldora::SurnameKangxiStrokes(k.c), k.surname) << k.c;
    }
    // Only a surname with a fixed count in a given name counts otherwise as a surname.
    std::set<std::string> fixed;
    for (const auto& row : DataTable("chars/kangxi-fixed.tsv")) fixed.insert(Field(row, 0));
    for (const auto& [surname, form] : SurnameForms()) {
        if (!fixed.count(surname)) {
            EXPECT_EQ(seldora::SurnameKangxiStrokes(surname), seldora::KangxiStrokes(surname)) << surname;
        }
    }
    EXPECT_EQ(seldora::FullNameKangxiStrokes("干干", "干"), (std::vector<int>{3, 11}));
    EXPECT_EQ(seldora::ToTraditional("台强致须卜干"), "臺强致須卜干");
}
