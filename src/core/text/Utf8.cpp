#include "core/text/Utf8.h"

namespace seldora {

char32_t DecodeUtf8(std::string_view text, size_t& pos) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char c = byte(pos);
    if (c < 0x80) {
        ++pos;
        return c;
    }
    int extra;
    char32_t cp;
    if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        ++pos;
        return kInvalidCodePoint;
    }
    if (pos + extra >= text.size()) {
        ++pos;
        return kInvalidCodePoint;
    }
    for (int k = 1; k <= extra; ++k) {
        unsigned char cc = byte(pos + k);
        if ((cc & 0xC0) != 0x80) {
            ++pos;
            return kInvalidCodePoint;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kInvalidCodePoint;
    }
    pos += extra + 1;
    return cp;
}

std::string EncodeUtf8(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
    return out;
}

bool IsValidUtf8(std::string_view text) {
    bool valid = true;
    ForEachCodePoint(text, [&](char32_t cp) { valid = valid && cp != kInvalidCodePoint; });
    return valid;
}

std::string WithInvalidUtf8Replaced(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t start = pos;
        if (DecodeUtf8(text, pos) == kInvalidCodePoint) out += "\uFFFD";
        else out.append(text.substr(start, pos - start));
    }
    return out;
}

std::vector<std::string> Utf8Characters(std::string_view text) {
    std::vector<std::string> chars;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t start = pos;
        DecodeUtf8(text, pos);
        chars.emplace_back(text.substr(start, pos - start));
    }
    return chars;
}

size_t Utf8Length(std::string_view text) {
    size_t n = 0;
    ForEachCodePoint(text, [&](char32_t) { ++n; });
    return n;
}

bool IsSpaceCodePoint(char32_t cp) {
    return cp == U' ' || cp == U'\t' || cp == 0x00A0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200B) ||
           cp == 0x202F || cp == 0x205F || cp == 0x3000 || cp == 0xFEFF;
}

std::string RemoveSpaces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[pos]);
        if (c < 0x80) {
            // The common case stays a byte test.
            if (c != ' ' && c != '\t') out.push_back(static_cast<char>(c));
            ++pos;
            continue;
        }
        const size_t start = pos;
        if (!IsSpaceCodePoint(DecodeUtf8(text, pos))) out.append(text.substr(start, pos - start));
    }
    return out;
}

bool HasControlCharacter(std::string_view text) {
    bool found = false;
    ForEachCodePoint(text, [&](char32_t cp) { found = found || cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); });
    return found;
}

std::string Trim(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    size_t b = 0, e = text.size();
    while (b < e && isSpace(text[b])) ++b;
    while (e > b && isSpace(text[e - 1])) --e;
    return std::string(text.substr(b, e - b));
}

bool IsHanCodePoint(char32_t cp) {
    return (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x20000 && cp <= 0x3134F) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || cp == 0x3007;
}

} // namespace seldora
