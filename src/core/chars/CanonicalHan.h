#pragma once
// Unicode gives some Chinese characters a second code point, the compatibility ideographs (U+F92C 郎 beside
// U+90CE 郎), which old input methods and legacy files still produce. Every table of the program knows only
// the ordinary character, so text typed or pasted is brought to it before any check.
#include <string>
#include <string_view>

namespace seldora {

// The text with every compatibility ideograph replaced by the character it stands for: the normalisation
// form C of Chinese text. The twelve code points of that block that are characters of their own (U+FA11 﨑
// and its kind) stay.
std::string CanonicalHan(std::string_view text);

} // namespace seldora
