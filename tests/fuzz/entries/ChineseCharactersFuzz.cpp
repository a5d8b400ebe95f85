// Picking the name characters out of a free text: only Chinese characters GBK holds, in text order.
#include "FuzzEntries.h"
#include "core/chars/CanonicalHan.h"
#include "core/generation/CharacterPairs.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"

namespace seldora::fuzz {

void FuzzChineseCharacters(std::string_view bytes) {
    const std::string picked = ExtractChineseCharacters(bytes);
    Require(IsValidUtf8(picked), "the picked characters are valid UTF-8");
    Require(picked.size() <= bytes.size(), "picking never adds bytes");
    // Compatibility ideographs are picked as the characters they stand for.
    const std::string text = CanonicalHan(bytes);
    size_t from = 0;
    for (const std::string& character : Utf8Characters(picked)) {
        size_t pos = 0;
        const char32_t cp = DecodeUtf8(character, pos);
        Require(IsHanCodePoint(cp) && IsGbkHanzi(cp),
                "every picked character is a Chinese character GBK holds");
        from = text.find(character, from);
        Require(from != std::string_view::npos, "the picked characters stand in the text in this order");
        from += character.size();
    }
    Require(ExtractChineseCharacters(picked) == picked, "picking twice changes nothing");
}

} // namespace seldora::fuzz
