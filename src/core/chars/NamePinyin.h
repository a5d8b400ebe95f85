#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace seldora {

// The first reading (tone marks) of each character, each followed by one space when `spaced`.
// A character without a reading (a Latin letter, a digit) stands for itself; white space is skipped.
std::string NamePinyin(std::string_view text, bool spaced);

// The same for a full name whose leading `surname` is read with the surname readings (曾 zēng, 单 shàn …).
std::string FullNamePinyin(std::string_view fullName, std::string_view surname, bool spaced);

// Every reading of one character, the one it has in a given name first; empty when it has none.
std::vector<std::string> CharReadings(std::string_view character);

// Whether the character has a Chinese reading (what makes it usable in a name).
bool HasReading(std::string_view character);

// The reading of a surname as it opens a full name, syllables separated by one space ("yù chí");
// the characters' own first readings when the surname has no reading of its own.
std::string SurnameReading(std::string_view surname);

} // namespace seldora
