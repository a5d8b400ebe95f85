#include "core/chars/CanonicalHan.h"

#include "core/chars/CharTables.h"
#include "core/text/Utf8.h"

namespace seldora {

namespace {

// The compatibility ideographs live in U+F900..U+FAFF (lead byte EF) and U+2F800..U+2FA1F (lead byte F0):
// text without those lead bytes needs no look.
bool MayHoldCompatibilityIdeograph(std::string_view text) {
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b == 0xEF || b == 0xF0) return true;
    }
    return false;
}

} // namespace

std::string CanonicalHan(std::string_view text) {
    if (!MayHoldCompatibilityIdeograph(text)) return std::string(text);
    const CharTables& tables = CharTables::embedded();
    return MapCodePoints(text, [&](char32_t cp) { return tables.canonical(cp); });
}

} // namespace seldora
