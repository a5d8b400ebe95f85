// The places of the table of general standard characters (2013) in the character tables, over the whole
// table: every place from 1 to 8105 once; and the few pool characters outside it.
#include "core/chars/CharTables.h"
#include "core/generation/Pools.h"
#include "core/text/Utf8.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace seldora;

TEST(StandardNumbers, EveryPlaceOfTheTableOnce) {
    const CharTables& tables = CharTables::embedded();
    std::vector<int> seen(8106, 0);
    size_t characters = 0;
    // The table's characters stand in the basic block, Extension A and a few later extensions.
    for (char32_t cp = 0x3400; cp <= 0x3134F; ++cp) {
        const int number = tables.standardNumber(cp);
        if (number == 0) continue;
        ++characters;
        ASSERT_LE(number, 8105) << std::hex << static_cast<uint32_t>(cp);
        ++seen[static_cast<size_t>(number)];
    }
    EXPECT_EQ(characters, 8105u);
    for (int n = 1; n <= 8105; ++n) EXPECT_EQ(seen[static_cast<size_t>(n)], 1) << n;
    // The first characters of the first level, as the table starts: 一 乙 二 十.
    EXPECT_EQ(tables.standardNumber(U'一'), 1);
    EXPECT_EQ(tables.standardNumber(U'乙'), 2);
    EXPECT_EQ(tables.standardNumber(U'二'), 3);
    EXPECT_EQ(tables.standardNumber(U'十'), 4);
    EXPECT_EQ(tables.standardNumber(U'A'), 0);
}

// The pools hold a dozen characters outside the table (variants and rare characters for names, which a
// household register may not print): the recommendation gives them nothing for commonness. A change in the
// table or the pools shows here.
TEST(StandardNumbers, ThePoolCharactersOutsideTheTable) {
    const CharTables& tables = CharTables::embedded();
    std::set<std::string> outside;
    for (std::string_view pool : {MalePool, FemalePool, StarMalePool, StarFemalePool})
        ForEachCodePoint(pool, [&](char32_t cp) {
            if (tables.standardNumber(cp) == 0) outside.insert(EncodeUtf8(cp));
        });
    EXPECT_EQ(outside, (std::set<std::string>{"峯", "旲", "昮", "晸", "暠", "澔", "琍", "琒", "琩", "琸", "瑎", "飚"}));
}
