#include "core/chars/Strokes.h"

#include "core/chars/CharTables.h"
#include "core/text/Utf8.h"

namespace seldora {

namespace {

// The code point of a text that is exactly one character, kInvalidCodePoint otherwise. The common case,
// a three-byte ideograph, is decoded inline: it runs for every character of every candidate name.
inline char32_t OnlyCodePoint(std::string_view text) {
    if (text.size() == 3) {
        const auto b0 = static_cast<unsigned char>(text[0]), b1 = static_cast<unsigned char>(text[1]),
                   b2 = static_cast<unsigned char>(text[2]);
        if ((b0 & 0xF0) == 0xE0 && (b1 & 0xC0) == 0x80 && (b2 & 0xC0) == 0x80)
            return (char32_t(b0 & 0x0F) << 12) | (char32_t(b1 & 0x3F) << 6) | char32_t(b2 & 0x3F);
    }
    size_t pos = 0;
    const char32_t cp = DecodeUtf8(text, pos);
    return pos == text.size() && !text.empty() ? cp : kInvalidCodePoint;
}

} // namespace

int KangxiStrokes(const CharTables& tables, std::string_view character) {
    const char32_t cp = OnlyCodePoint(character);
    if (cp != kInvalidCodePoint)
        if (const int count = tables.kangxi(cp)) return count;
    // Outside the lists: the ordinary count of the traditional form.
    return PlainStrokes(tables, ToTraditional(tables, character));
}

int SurnameKangxiStrokes(const CharTables& tables, std::string_view character) {
    const char32_t cp = OnlyCodePoint(character);
    if (cp != kInvalidCodePoint)
        if (const int count = tables.surnameKangxi(cp)) return count;
    return KangxiStrokes(tables, character);
}

std::vector<int> FullNameKangxiStrokes(std::string_view fullName, std::string_view surname) {
    const std::vector<std::string> chars = Utf8Characters(fullName);
    const size_t surnameLength = fullName.substr(0, surname.size()) == surname ? Utf8Length(surname) : 0;
    std::vector<int> counts;
    counts.reserve(chars.size());
    for (size_t i = 0; i < chars.size(); ++i)
        counts.push_back(i < surnameLength ? SurnameKangxiStrokes(chars[i]) : KangxiStrokes(chars[i]));
    return counts;
}

int PlainStrokes(const CharTables& tables, std::string_view text) {
    if (text.empty() || static_cast<unsigned char>(text[0]) < 0x80) return 0;
    size_t pos = 0;
    const char32_t cp = DecodeUtf8(text, pos);
    return cp == kInvalidCodePoint ? 0 : tables.plain(cp);
}

std::string ToTraditional(const CharTables& tables, std::string_view text) {
    return MapCodePoints(text, [&](char32_t cp) { return tables.traditional(cp); });
}

int KangxiStrokes(std::string_view character) { return KangxiStrokes(CharTables::embedded(), character); }
int SurnameKangxiStrokes(std::string_view character) {
    return SurnameKangxiStrokes(CharTables::embedded(), character);
}
int PlainStrokes(std::string_view text) { return PlainStrokes(CharTables::embedded(), text); }
std::string ToTraditional(std::string_view text) { return ToTraditional(CharTables::embedded(), text); }

} // namespace seldora
