#pragma once
// The material of the combination and poetry modes: the Chinese characters of a free text, and every
// ordered pair of them as a given name.
#include <string>
#include <string_view>
#include <vector>

namespace seldora {

// Whether one character can stand in a name: a Chinese character that GBK holds and that has a reading,
// an element and stroke counts (everything its score is made of).
bool IsNameCharacter(char32_t cp);

// The characters of `text` that can stand in a name, in text order, repeats kept. Letters, digits, spaces
// and punctuation (half or full width) go.
std::string ExtractChineseCharacters(std::string_view text);

// The characters of `characters`, each once, in the order of their first appearance.
std::string DistinctCharacters(std::string_view characters);

// Every ordered pair of the characters of `characters`, a character paired with itself included: n
// characters give n × n given names, first character by first character.
std::vector<std::string> PairedGivenNames(std::string_view characters);

} // namespace seldora
