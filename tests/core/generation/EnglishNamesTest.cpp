/*
 * Checks the English-name suggestions. A given name, Chinese or Latin, is reduced to one capital
 * letter. The carried male or female list is then filtered to the entries under that letter, kept
 * in list order. Entries are string views, and EnglishNameOf reads the bare name out of each one.
 */
#include "core/generation/EnglishNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace seldora;

namespace {

// Turns listed entries into plain strings so the assertions compare names, not raw entries.
std::vector<std::string> Names(const std::vector<std::string_view>& entries) {
    std::vector<std::string> names;
    for (std::string_view entry : entries) names.emplace_back(EnglishNameOf(entry));
    return names;
}

std::vector<std::string_view> Listing(bool boy, const std::string& given) {
    // std::atomic cannot be copied, so the listing takes this flag by reference and the test can
    // read it afterwards.
    std::atomic<bool> stop{true};
    auto entries = EnglishNamesStartingWith(boy ? MaleEnglishNames() : FemaleEnglishNames(),
                                            EnglishNameLetter(given), stop);
    EXPECT_TRUE(stop) << "the listing sets the stop flag when it ends";
    return entries;
}

} // namespace

// A zero letter means no letter was found, as for empty text, a digit or punctuation. A leading
// space is skipped (" 明" gives 'M'), and Latin text uses its own first letter.
TEST(EnglishNames, TheLetterIsThatOfThePinyinWithoutItsToneMark) {
    const std::vector<std::pair<std::string, char>> cases = {
        {"美丽", 'M'}, {"明", 'M'}, {"张", 'Z'}, {"安", 'A'}, {"恩", 'E'}, {"欧", 'O'}, {"爱", 'A'},
        {" 明", 'M'},  {"Lily", 'L'}, {"", 0},   {"3", 0},     {"，", 0},
    };
    for (const auto& [given, letter] : cases) EXPECT_EQ(EnglishNameLetter(given), letter) << given;
}

// The list sizes and the alphabetical first and last entries pin down the lists compiled into the
// program.
TEST(EnglishNames, TheCarriedListsHoldTheirEntriesInOrder) {
    ASSERT_EQ(MaleEnglishNames().size(), 493u);
    ASSERT_EQ(FemaleEnglishNames().size(), 388u);
    EXPECT_EQ(EnglishNameOf(MaleEnglishNames().front()), "Aaron");
    EXPECT_EQ(EnglishNameOf(MaleEnglishNames().back()), "Ziv");
    EXPECT_EQ(EnglishNameOf(FemaleEnglishNames().front()), "Abigail");
    EXPECT_EQ(EnglishNameOf(FemaleEnglishNames().back()), "Zora");
}

TEST(EnglishNames, AGivenNameListsTheEntriesOfItsLetterInListOrder) {
    const auto girls = Names(Listing(false, "美丽"));
    // The female list holds 43 entries under M, running from Mabel to Myrna.
    ASSERT_EQ(girls.size(), 43u);
    EXPECT_EQ(girls.front(), "Mabel");
    EXPECT_EQ(girls.back(), "Myrna");

    const auto boys = Names(Listing(true, "明"));
    ASSERT_EQ(boys.size(), 35u);
    EXPECT_EQ(boys.front(), "Magee");
    EXPECT_EQ(boys.back(), "Myron");

    // 安 reads ān: the A names, not nothing.
    const auto a = Names(Listing(true, "安"));
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.front(), "Aaron");
    EXPECT_EQ(a.back(), "Avery");
    for (const auto& name : a) EXPECT_EQ(name[0], 'A');

    EXPECT_TRUE(Listing(true, "3").empty());
    // Two calls return equal lists, so a listing keeps no state that grows from one call to the
    // next.
    EXPECT_EQ(Listing(false, "美丽"), Listing(false, "美丽")) << "the same list again, not a longer one";
}
