#pragma once
// Text crosses the program's edges (files, database pages, the network) as GBK; inside it is UTF-8.
// GB18030 is used for the conversion: byte-identical to GBK for every GBK character and lossless beyond.
#include <string>
#include <string_view>

namespace seldora {

// Length of a text as the GBK byte count: an ASCII character counts 1, any other character 2.
int GbkLength(std::string_view utf8);

// Whether a code point is a Chinese character that GBK holds (two bytes in GBK, not one of GB18030's
// four-byte extensions): the characters a surname, a fixed character or a scored name may use.
bool IsGbkHanzi(char32_t cp);

// Whether the text is not empty and every character of it is a GBK Chinese character.
bool IsGbkHanziText(std::string_view utf8);

// Whether GBK itself holds every character of the text. GB18030 also writes a few characters GBK lacks
// (䶮) in two bytes, which a reader opening the file as GBK shows as something else.
bool GbkHoldsText(std::string_view utf8);

// UTF-8 -> GB18030 bytes. Invalid UTF-8 sequences are replaced by '?'.
std::string ToGbk(std::string_view utf8);

// GB18030 bytes -> UTF-8. Undecodable bytes are replaced by U+FFFD.
std::string FromGbk(std::string_view gbk);

} // namespace seldora
