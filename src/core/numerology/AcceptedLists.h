#pragma once
// The lists of accepted grid numbers and three-talent titles that the numerology filter starts from, and
// the verdict groups by which its number tables tick their rows. A list is its entries, each followed
// by ",".
#include "core/numerology/LuckLevel.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace seldora {

// The 大吉, 吉 and 半吉 numbers without 26 and 68: what every grid accepts at first.
inline constexpr const char* kGoodNumbers45 =
    "1,3,5,6,7,8,11,13,15,16,17,18,21,23,24,25,27,29,30,31,32,33,35,37,38,39,41,45,47,48,49,51,52,55,57,58,61,"
    "63,65,67,71,72,75,77,81,";
// Every 大吉, 吉 and 半吉 number: the ticks a grid's number table opens with.
inline constexpr const char* kGoodNumbers47 =
    "1,3,5,6,7,8,11,13,15,16,17,18,21,23,24,25,26,27,29,30,31,32,33,35,37,38,39,41,45,47,48,49,51,52,55,57,58,"
    "61,63,65,67,68,71,72,75,77,81,";
// The three-talent titles whose verdict is 吉 or 平.
inline constexpr const char* kGoodTalents39 =
    "土木木,土木火,土火木,土火火,土火土,土火金,土土火,土土土,土土金,土金土,土金金,金土木,金土火,金土土,金土金,"
    "金金土,金水金,水木木,水木火,水木土,木木木,木木火,木木土,木火木,木火火,木火土,木土火,木水木,木水水,火木木,"
    "火木火,火木土,火火木,火火火,火土木,火土火,火土土,水金土,水金金,";

inline constexpr int kNumberCount = 81;

// "1,2,…,81,": the list of the 天格 box.
std::string AllNumbersList();

// "n," for each number, in the given order.
std::string NumberListText(const std::vector<int>& numbers);
// "title," for each title.
std::string TitleListText(const std::vector<std::string>& titles);

// A text of decimal digits as a number (leading zeros allowed); nullopt for anything else.
std::optional<int> WholeNumber(std::string_view text);

// The numbers of a list: every entry that reads as a whole number (spaces around it and leading zeros
// allowed). Entries that do not are left out.
std::set<int> NumbersOfList(std::string_view list);
// The first entry of a number list that is not a number of the 81 (a whole number from 1 to 81), as typed;
// nullopt when every entry is one.
std::optional<std::string> FirstInvalidNumber(std::string_view list);
// The first title of a talent list that is not three of 金木水火土, as typed; nullopt when every one is.
std::optional<std::string> FirstInvalidTalent(std::string_view list);
// The titles of a list, spaces around each entry removed, empty entries left out.
std::set<std::string> TitlesOfList(std::string_view list);

// The two number tables differ in one number: the 天格 table's 大吉 group holds 68, the grids' does not.
enum class NumberTable { Heaven, Grid };

// The numbers a group check box of a number table ticks or unticks. The groups cover 1 to 81; 55 is in
// both 大吉 and 半吉.
std::vector<int> VerdictGroup(LuckLevel level, NumberTable table);

// The verdict check boxes of the number tables and of the three-talent table, in their order.
inline constexpr LuckLevel kNumberGroups[] = {LuckLevel::Great, LuckLevel::Good, LuckLevel::Half, LuckLevel::Bad,
                                              LuckLevel::VeryBad};
inline constexpr const char* kTalentGroups[] = {"吉", "平", "凶"};

} // namespace seldora
