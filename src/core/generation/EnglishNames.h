#pragma once
// The English given names that the English-name window proposes for a Chinese given name: the built-in
// lists for boys and girls, and the choice by the first letter of the Chinese name's pinyin.
#include <atomic>
#include <string_view>
#include <vector>

namespace seldora {

// The lists the program carries, in their alphabetical order, parsed once. Each entry is one line:
// "Name，中文译名，来源，含义".
const std::vector<std::string_view>& MaleEnglishNames();
const std::vector<std::string_view>& FemaleEnglishNames();

// The English name that opens an entry: its leading Latin letters.
std::string_view EnglishNameOf(std::string_view entry);

// The upper-case letter that the pinyin of the given name's first character starts with, its tone mark
// dropped (安 ān gives 'A', 明 míng 'M'); 0 when the name does not start with anything read as a letter.
char EnglishNameLetter(std::string_view givenName);

// The entries of `list` whose name starts with `letter`, in list order. `stop` is the flag shared by the
// program's long loops: cleared when the listing starts, checked before every entry, set when it ends.
std::vector<std::string_view> EnglishNamesStartingWith(const std::vector<std::string_view>& list, char letter,
                                                       std::atomic<bool>& stop);

} // namespace seldora
