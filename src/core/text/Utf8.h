#pragma once
// Small UTF-8 helpers: walking code points and splitting a text into characters.
#include <string>
#include <string_view>
#include <vector>

namespace seldora {

inline constexpr char32_t kInvalidCodePoint = 0xFFFFFFFF;

// Decodes one code point at `pos` and advances it; a malformed byte yields kInvalidCodePoint and advances by one.
char32_t DecodeUtf8(std::string_view text, size_t& pos);

std::string EncodeUtf8(char32_t cp);

template <typename F> void ForEachCodePoint(std::string_view text, F&& f) {
    size_t pos = 0;
    while (pos < text.size()) f(DecodeUtf8(text, pos));
}

// Whether every byte of the text belongs to a well-formed UTF-8 sequence.
bool IsValidUtf8(std::string_view text);

// The text with every malformed byte shown as U+FFFD, so it can be echoed back to the user.
std::string WithInvalidUtf8Replaced(std::string_view text);

// The text with each code point replaced by `map(cp)` where that differs; malformed bytes stay as they are.
template <typename F> std::string MapCodePoints(std::string_view text, F&& map) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t start = pos;
        const char32_t cp = DecodeUtf8(text, pos);
        const char32_t mapped = cp == kInvalidCodePoint ? cp : map(cp);
        if (mapped == cp || mapped == kInvalidCodePoint)
            out.append(text.substr(start, pos - start));
        else
            out += EncodeUtf8(mapped);
    }
    return out;
}

// The text cut into its characters, each as its own UTF-8 string.
std::vector<std::string> Utf8Characters(std::string_view text);

// Number of characters (code points) in the text.
size_t Utf8Length(std::string_view text);

// Whether the code point is a space: the ASCII one, the tab, the no-break and the full-width (U+3000) ones
// and the other space separators an input method may type.
bool IsSpaceCodePoint(char32_t cp);

// The text with every space (IsSpaceCodePoint) removed.
std::string RemoveSpaces(std::string_view text);

// Whether the text holds a control character (C0, DEL or C1), such as a line break.
bool HasControlCharacter(std::string_view text);

// The text without leading and trailing ASCII white space.
std::string Trim(std::string_view text);

// Whether the code point is a CJK ideograph (the unified blocks and their extensions, compatibility ideographs).
bool IsHanCodePoint(char32_t cp);

} // namespace seldora
