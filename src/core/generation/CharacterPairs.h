#pragma once
// The material of the combination and poetry modes: the Chinese characters of a free text, and every
// ordered pair of them as a given name.
#include <string>
#include <string_view>
#include <vector>

namespace seldora {

// The characters of `text` that can stand in a name, in text order, repeats kept: Chinese characters that
// GBK holds and that have a reading. Letters, digits, spaces and punctuation (half or full width) go.
std::string ExtractChineseCharacters(std::string_view text);

// Every ordered pair of the characters of `characters`, a character paired with itself included: n
// characters give n × n given names, first character by first character.
std::vector<std::string> PairedGivenNames(std::string_view characters);

} // namespace seldora
