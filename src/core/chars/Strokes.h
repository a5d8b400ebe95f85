#pragma once
// Stroke counts of single characters: the Kangxi count that numerology rests on, and the ordinary count.
#include <string>
#include <string_view>
#include <vector>

namespace seldora {

class CharTables;

// The Kangxi stroke count of one character; 0 when nothing is known about it. A character outside the
// Kangxi lists (or a text of more than one character) gets the ordinary count of its traditional form.
int KangxiStrokes(std::string_view character);

// The Kangxi count of a character of the surname that opens a full name: a surname counts its own form,
// where a given name may count another (干 3 as a surname, 11 in a given name).
int SurnameKangxiStrokes(std::string_view character);

// The Kangxi count of every character of a full name, the characters of its leading `surname` (spaces
// removed) counted as a surname.
std::vector<int> FullNameKangxiStrokes(std::string_view fullName, std::string_view surname);

// The ordinary stroke count of the first character of the text; 0 when it is not Chinese or not known.
int PlainStrokes(std::string_view text);

// Character-by-character simplified -> traditional, into the forms the Kangxi counts are taken from (采 stays
// 采, the surname 范 stays 范); characters without a traditional form stay.
std::string ToTraditional(std::string_view text);

// The same over given tables (the ones above use the tables inside the program).
int KangxiStrokes(const CharTables& tables, std::string_view character);
int SurnameKangxiStrokes(const CharTables& tables, std::string_view character);
int PlainStrokes(const CharTables& tables, std::string_view text);
std::string ToTraditional(const CharTables& tables, std::string_view text);

} // namespace seldora
