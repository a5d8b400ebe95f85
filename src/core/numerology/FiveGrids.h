#pragma once
// The five grids (五格) of a full name, built from the Kangxi stroke counts of its characters.
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace seldora {

struct FiveGrids {
    // False when the name has no grid layout (one character, five or more, Latin letters, a character
    // outside GBK): then every grid is empty and carries no verdict, element or penalty.
    bool valid = false;
    int heaven = 0; // 天格
    int person = 0; // 人格
    int earth = 0;  // 地格
    int outer = 0;  // 外格
    int total = 0;  // 总格

    // The grids in the order 天格, 人格, 地格, 外格, 总格.
    std::array<int, 5> inOrder() const { return {heaven, person, earth, outer, total}; }
    // "12,14,4,2,14" as names are stored; "" for empty grids.
    std::string text() const;

    bool operator==(const FiveGrids&) const = default;
};

// The arithmetic alone, for callers that already hold the stroke counts. `name` holds the counts of the
// full name's characters (two to four, surname included); `surname1` and `surname2` those of the surname's
// characters (`surname2` is read only for a compound surname). Any other name length gives empty grids.
FiveGrids FiveGridsOf(std::span<const int> name, bool singleSurname, int surname1, int surname2);

// The grids of a full name and its surname (spaces are ignored in both). The surname is single when it is
// one character of two GBK bytes; everything else counts as compound, as the stroke layouts expect.
FiveGrids ComputeFiveGrids(std::string_view fullName, std::string_view surname);

} // namespace seldora
