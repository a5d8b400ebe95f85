#pragma once
// How the poetry window cuts a poem into clauses and picks the characters the user can choose.
#include "core/text/PoemLines.h"

#include <string>
#include <string_view>
#include <vector>

namespace seldora {

// One row of character boxes: a clause, its Chinese characters as written and those that can stand in a
// name (IsNameCharacter), both in order.
struct ClauseRow {
    std::string clause;
    std::vector<std::string> written;
    std::vector<std::string> characters;
};

// The rows of the character panel: one per clause that has at least one Chinese character.
std::vector<ClauseRow> PoemCharacterRows(std::string_view text);

} // namespace seldora
