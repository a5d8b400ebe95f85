#pragma once
// How the poetry window cuts a poem into clauses and picks the characters the user can choose.
#include <string>
#include <string_view>
#include <vector>

namespace seldora {

// The lines of a poem's text after the commas, full stops and question marks (full and half width) have
// become line breaks: the text's own lines and the clauses within them, spaces and the private-use mark
// of the corpus removed. Empty lines (two breaks in a row that one replacement left) stay in place.
std::vector<std::string> PoemClauses(std::string_view text);

// One row of character boxes: a clause and its characters that can be chosen, in order.
struct ClauseRow {
    std::string clause;
    std::vector<std::string> characters;
};

// The rows of the character panel: one per clause that has at least one character with a reading.
std::vector<ClauseRow> PoemCharacterRows(std::string_view text);

} // namespace seldora
