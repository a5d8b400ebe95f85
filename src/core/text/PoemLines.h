#pragma once
// How a poem's text is cut into clauses: the same cut for the poetry window's rows and for the verse
// index that the build makes for the classical sources of names.
#include <string>
#include <string_view>
#include <vector>

namespace seldora {

// The lines of a poem's text after the commas, full stops and question marks (full and half width) have
// become line breaks: the text's own lines and the clauses within them, spaces and the private-use mark
// of the corpus removed. Empty lines (two breaks in a row that one replacement left) stay in place.
std::vector<std::string> PoemClauses(std::string_view text);

} // namespace seldora
