#include "core/generation/CharacterPairs.h"

#include "core/chars/CanonicalHan.h"
#include "core/chars/NamePinyin.h"
#include "core/chars/Strokes.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"

namespace seldora {

std::string ExtractChineseCharacters(std::string_view typed) {
    const std::string text = CanonicalHan(typed);
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t start = pos;
        const char32_t cp = DecodeUtf8(text, pos);
        // A half-width sign turned full width is still no Chinese character, so only the Chinese
        // characters themselves need a look: those GBK holds (the ones a name can be scored with).
        if (!IsGbkHanzi(cp)) continue;
        const std::string_view character = std::string_view(text).substr(start, pos - start);
        // A name is scored by the strokes of its characters: one without a count (〇) cannot be part of it.
        if (HasReading(character) && KangxiStrokes(character) > 0) out += character;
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
