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
        auto it = s2t.find(c);
        ASSERT_TRUE(it != s2t.end() && it->second.size() > 1) << c << " has no choice to make";
        EXPECT_NE(std::find(it->second.begin(), it->second.end(), form), it->second.end()) << c << " " << form;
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
