#pragma once
// Reading a UTF-8 text at the byte offsets of its GBK form, where an ASCII character takes one byte and
// any other character two (the count of GbkLength). Rules written as "the two bytes at offsets 3 and 4" or
// "the name without its first two bytes" are answered here without converting the text.
#include <string_view>

namespace seldora {

// The character whose GBK bytes begin at `offset`; "" when the offset falls inside a character or at or
// past the end.
std::string_view CharacterAtGbkOffset(std::string_view utf8, size_t offset);

// Whether the GBK bytes [offset, offset + 2) are exactly the two-byte character `character`.
bool TwoBytesAtGbkOffsetAre(std::string_view utf8, size_t offset, std::string_view character);

// Whether the text's last two GBK bytes are exactly the two-byte character `character`.
bool LastTwoGbkBytesAre(std::string_view utf8, std::string_view character);

// The text from the first character that begins at or after GBK byte `offset`.
std::string_view TextFromGbkOffset(std::string_view utf8, size_t offset);

} // namespace seldora
