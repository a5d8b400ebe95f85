#include "core/generation/CharacterPairs.h"

#include "core/chars/NamePinyin.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"

namespace seldora {

std::string ExtractChineseCharacters(std::string_view text) {
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t start = pos;
        const char32_t cp = DecodeUtf8(text, pos);
        // A half-width sign turned full width is still no Chinese character, so only the Chinese
        // characters themselves need a look: those GBK holds (the ones a name can be scored with).
        if (!IsGbkHanzi(cp)) continue;
        const std::string_view character = text.substr(start, pos - start);
        if (HasReading(character)) out += character;
    }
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
