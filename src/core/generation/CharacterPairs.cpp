#include "core/generation/CharacterPairs.h"

#include "core/chars/CanonicalHan.h"
#include "core/chars/CharTables.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"

#include <unordered_set>

namespace seldora {

bool IsNameCharacter(char32_t cp) {
    // A half-width sign turned full width is still no Chinese character, so only the Chinese characters
    // themselves need a look: those GBK holds (the ones a name can be scored with).
    if (!IsGbkHanzi(cp)) return false;
    const CharTables& tables = CharTables::embedded();
    return !tables.readings(cp).empty() && tables.element(cp) >= 0 && tables.plain(cp) > 0 && tables.kangxi(cp) > 0;
}

std::string ExtractChineseCharacters(std::string_view typed) {
    const std::string text = CanonicalHan(typed);
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t start = pos;
        if (IsNameCharacter(DecodeUtf8(text, pos))) out += std::string_view(text).substr(start, pos - start);
    }
    return out;
}

std::string DistinctCharacters(std::string_view characters) {
    std::string out;
    std::unordered_set<std::string> seen;
    for (std::string& c : Utf8Characters(characters))
        if (seen.insert(c).second) out += c;
    return out;
}

std::vector<std::string> PairedGivenNames(std::string_view characters) {
    const std::vector<std::string> chars = Utf8Characters(characters);
    std::vector<std::string> names;
    names.reserve(chars.size() * chars.size());
    for (const auto& a : chars)
        for (const auto& b : chars) names.push_back(a + b);
    return names;
}

} // namespace seldora
