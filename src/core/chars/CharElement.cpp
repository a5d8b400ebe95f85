#include "core/chars/CharElement.h"

#include "core/chars/CharTableFormat.h"
#include "core/chars/CharTables.h"
#include "core/text/Utf8.h"

namespace seldora {

std::string CharElement(std::string_view character) {
    size_t pos = 0;
    const char32_t cp = DecodeUtf8(character, pos);
    // The element belongs to one character: a longer text has none.
    if (character.empty() || pos != character.size() || cp == kInvalidCodePoint) return {};
    const int e = CharTables::embedded().element(cp);
    return e < 0 ? std::string{} : chartable::kElementNames[e];
}

} // namespace seldora
