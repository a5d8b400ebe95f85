#pragma once
// The attribute texts of a full name that make up a NameRecord.
#include <string>
#include <string_view>
#include <vector>

namespace seldora {

// The characters of a text, cut the way GBK bytes are walked: a byte below 123 is a one-byte character,
// a byte of 123 or more starts a two-byte one (a lone last byte ends the walk). Empty for a blank text.
std::vector<std::string> SplitCharacters(std::string_view text);

// Per character, joined with "-": the element ("" for none), the ordinary and the Kangxi stroke count (the
// characters of the leading `surname` counted as a surname).
std::string ElementText(std::string_view fullName);
std::string StrokeText(std::string_view fullName);
std::string KangxiText(std::string_view fullName, std::string_view surname);

// The five grids of the full name with its surname: "天格,人格,地格,外格,总格".
std::string GridText(std::string_view fullName, std::string_view surname);

} // namespace seldora
