#include "core/chars/NamePinyin.h"

#include "core/chars/CharTables.h"
#include "core/text/Utf8.h"

namespace seldora {

namespace {

std::string_view FirstReading(std::string_view readings) { return readings.substr(0, readings.find(',')); }

char32_t OnlyCodePoint(std::string_view text) {
    size_t pos = 0;
    const char32_t cp = DecodeUtf8(text, pos);
    return !text.empty() && pos == text.size() ? cp : kInvalidCodePoint;
}

std::string WithoutSpaces(std::string_view reading) {
    std::string out;
    for (char c : reading)
        if (c != ' ') out += c;
    return out;
}

} // namespace

std::string NamePinyin(std::string_view text, bool spaced) {
    const CharTables& tables = CharTables::embedded();
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t start = pos;
        const char32_t cp = DecodeUtf8(text, pos);
        if (cp == ' ' || cp == '\t' || cp == '\r' || cp == '\n' || cp == U'\u3000') continue;
        const std::string_view reading = FirstReading(tables.readings(cp));
        out.append(reading.empty() ? text.substr(start, pos - start) : reading);
        if (spaced) out += ' ';
    }
    return out;
}

std::string SurnameReading(std::string_view surname) {
    const std::string s = RemoveSpaces(surname);
    const std::string_view own = CharTables::embedded().surnameReading(s);
    if (!own.empty()) return std::string(own);
    std::string spaced = NamePinyin(s, true);
    if (!spaced.empty()) spaced.pop_back();
    return spaced;
}

std::string FullNamePinyin(std::string_view fullName, std::string_view surname, bool spaced) {
    const std::string name = RemoveSpaces(fullName);
    const std::string s = RemoveSpaces(surname);
    if (s.empty() || name.compare(0, s.size(), s) != 0) return NamePinyin(name, spaced);
    const std::string reading = SurnameReading(s);
    std::string out = spaced ? reading + " " : WithoutSpaces(reading);
    return out + NamePinyin(std::string_view(name).substr(s.size()), spaced);
}

std::vector<std::string> CharReadings(std::string_view character) {
    std::vector<std::string> out;
    const char32_t cp = OnlyCodePoint(character);
    if (cp == kInvalidCodePoint) return out;
    std::string_view all = CharTables::embedded().readings(cp);
    while (!all.empty()) {
        const size_t comma = all.find(',');
        out.emplace_back(all.substr(0, comma));
        all = comma == std::string_view::npos ? std::string_view{} : all.substr(comma + 1);
    }
    return out;
}

bool HasReading(std::string_view character) {
    const char32_t cp = OnlyCodePoint(character);
    return cp != kInvalidCodePoint && !CharTables::embedded().readings(cp).empty();
}

} // namespace seldora
