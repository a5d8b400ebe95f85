#include "core/generation/AttributeTexts.h"

#include "core/chars/CharElement.h"
#include "core/chars/Strokes.h"
#include "core/numerology/FiveGrids.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"

namespace seldora {

namespace {

// Names are almost always plain ASCII and common ideographs, where the GBK walk and the UTF-8
// characters agree; only other texts pay for the conversion.
bool SplitsLikeUtf8(std::string_view text) {
    bool plain = true;
    ForEachCodePoint(text, [&](char32_t cp) { plain = plain && (cp < 123 || (cp >= 0x4E00 && cp <= 0x9FA5)); });
    return plain;
}

template <typename F> std::string JoinPerCharacter(std::string_view fullName, F&& perCharacter) {
    std::string out;
    bool first = true;
    for (const std::string& c : SplitCharacters(fullName)) {
        if (!first) out += '-';
        first = false;
        out += perCharacter(c);
    }
    return out;
}

} // namespace

std::vector<std::string> SplitCharacters(std::string_view text) {
    if (text.find_first_not_of(' ') == std::string_view::npos) return {};
    if (SplitsLikeUtf8(text)) return Utf8Characters(text);
    const std::string gbk = ToGbk(text);
    std::vector<std::string> chars;
    for (size_t i = 0; i < gbk.size();) {
        const auto byte = static_cast<unsigned char>(gbk[i]);
        if (byte < 123) {
            chars.emplace_back(1, gbk[i]);
            ++i;
        } else if (i + 1 < gbk.size()) {
            chars.push_back(FromGbk(gbk.substr(i, 2)));
            i += 2;
        } else {
            break;
        }
    }
    return chars;
}

std::string ElementText(std::string_view fullName) {
    return JoinPerCharacter(fullName, [](const std::string& c) { return CharElement(c); });
}

std::string StrokeText(std::string_view fullName) {
    return JoinPerCharacter(fullName, [](const std::string& c) { return std::to_string(PlainStrokes(c)); });
}

std::string KangxiText(std::string_view fullName, std::string_view surname) {
    const size_t surnameLength =
        !surname.empty() && fullName.substr(0, surname.size()) == surname ? SplitCharacters(surname).size() : 0;
    size_t i = 0;
    return JoinPerCharacter(fullName, [&](const std::string& c) {
        return std::to_string(i++ < surnameLength ? SurnameKangxiStrokes(c) : KangxiStrokes(c));
    });
}

std::string GridText(std::string_view fullName, std::string_view surname) {
    return ComputeFiveGrids(fullName, surname).text();
}

} // namespace seldora
