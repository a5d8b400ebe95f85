#include "core/text/GbkOffsets.h"

#include "core/text/Gbk.h"
#include "core/text/Utf8.h"

namespace seldora {

namespace {

// Walks the characters with their GBK offsets; `visit(start, end, gbkOffset, width)` returns true to stop.
template <typename F> void WalkGbk(std::string_view utf8, F&& visit) {
    size_t pos = 0;
    size_t gbk = 0;
    while (pos < utf8.size()) {
        const size_t start = pos;
        const char32_t cp = DecodeUtf8(utf8, pos);
        const size_t width = cp < 0x80 ? 1 : 2;
        if (visit(start, pos, gbk, width)) return;
        gbk += width;
    }
}

bool IsTwoByteCharacter(std::string_view character) {
    return !character.empty() && static_cast<unsigned char>(character.front()) >= 0x80;
}

} // namespace

std::string_view CharacterAtGbkOffset(std::string_view utf8, size_t offset) {
    std::string_view found;
    WalkGbk(utf8, [&](size_t start, size_t end, size_t gbk, size_t) {
        if (gbk == offset) found = utf8.substr(start, end - start);
        return gbk >= offset;
    });
    return found;
}

bool TwoBytesAtGbkOffsetAre(std::string_view utf8, size_t offset, std::string_view character) {
    // Two bytes that start inside a character, or an ASCII byte, can never form a whole double-byte
    // character of the element or name texts, whose characters all stand next to "-" or to each other.
    return IsTwoByteCharacter(character) && CharacterAtGbkOffset(utf8, offset) == character;
}

bool LastTwoGbkBytesAre(std::string_view utf8, std::string_view character) {
    const size_t length = static_cast<size_t>(GbkLength(utf8));
    return length >= 2 && TwoBytesAtGbkOffsetAre(utf8, length - 2, character);
}

std::string_view TextFromGbkOffset(std::string_view utf8, size_t offset) {
    size_t from = utf8.size();
    WalkGbk(utf8, [&](size_t start, size_t, size_t gbk, size_t) {
        if (gbk >= offset) from = start;
        return gbk >= offset;
    });
    return utf8.substr(from);
}

} // namespace seldora
