#pragma once
// Stroke counts of single characters: the Kangxi count that numerology rests on, and the ordinary count.
#include <string>
#include <string_view>

namespace seldora {

// The Kangxi stroke count of one character; 0 when nothing is known about it.
int KangxiStrokes(std::string_view character);

// The ordinary stroke count of the first character of the text; 0 when it is not Chinese or not known.
int PlainStrokes(std::string_view text);

// Character-by-character simplified -> traditional; characters without a traditional form stay.
std::string ToTraditional(std::string_view text);

} // namespace seldora
