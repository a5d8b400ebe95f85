#pragma once
// Stroke counts of single characters: the Kangxi count that numerology rests on, and the ordinary count.
#include <string>
#include <string_view>

namespace seldora {

class CharTables;

// The Kangxi stroke count of one character; 0 when nothing is known about it. A character outside the
// Kangxi lists (or a text of more than one character) gets the ordinary count of its traditional form.
int KangxiStrokes(std::string_view character);

// The ordinary stroke count of the first character of the text; 0 when it is not Chinese or not known.
int PlainStrokes(std::string_view text);

// Character-by-character simplified -> traditional, into the forms the Kangxi counts are taken from (采 stays
// 采, the surname 范 stays 范); characters without a traditional form stay.
std::string ToTraditional(std::string_view text);

// The same over given tables (the ones above use the tables inside the program).
int KangxiStrokes(const CharTables& tables, std::string_view character);
int PlainStrokes(const CharTables& tables, std::string_view text);
std::string ToTraditional(const CharTables& tables, std::string_view text);

} // namespace seldora
