#include "core/generation/EnglishNames.h"

#include "core/app/EmbeddedData.h"
#include "core/chars/NamePinyin.h"
#include "core/text/Utf8.h"

#include <utility>

namespace seldora {

namespace {

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (!line.empty()) lines.push_back(line);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return lines;
}

// Pinyin syllables start with a plain consonant or with a vowel that may carry a tone mark; the nasal
// syllables (嗯 ń, 呣 ḿ) carry it on the consonant.
char LetterWithoutToneMark(char32_t cp) {
    if (cp >= 'a' && cp <= 'z') return static_cast<char>(cp - 'a' + 'A');
    if (cp >= 'A' && cp <= 'Z') return static_cast<char>(cp);
    static constexpr std::pair<char32_t, char> kMarked[] = {
        {U'ā', 'A'}, {U'á', 'A'}, {U'ǎ', 'A'}, {U'à', 'A'}, {U'ē', 'E'}, {U'é', 'E'}, {U'ě', 'E'},
        {U'è', 'E'}, {U'ê', 'E'}, {U'ō', 'O'}, {U'ó', 'O'}, {U'ǒ', 'O'}, {U'ò', 'O'}, {U'ī', 'I'},
        {U'í', 'I'}, {U'ǐ', 'I'}, {U'ì', 'I'}, {U'ū', 'U'}, {U'ú', 'U'}, {U'ǔ', 'U'}, {U'ù', 'U'},
        {U'ǖ', 'U'}, {U'ǘ', 'U'}, {U'ǚ', 'U'}, {U'ǜ', 'U'}, {U'ü', 'U'}, {U'ń', 'N'}, {U'ň', 'N'},
        {U'ǹ', 'N'}, {U'ḿ', 'M'}};
    for (const auto& [marked, letter] : kMarked)
        if (cp == marked) return letter;
    return 0;
}

} // namespace

const std::vector<std::string_view>& MaleEnglishNames() {
    static const std::vector<std::string_view> list = SplitLines(EmbeddedMaleEnglishNames());
    return list;
}

const std::vector<std::string_view>& FemaleEnglishNames() {
    static const std::vector<std::string_view> list = SplitLines(EmbeddedFemaleEnglishNames());
    return list;
}

std::string_view EnglishNameOf(std::string_view entry) {
    size_t end = 0;
    while (end < entry.size() && ((entry[end] >= 'A' && entry[end] <= 'Z') || (entry[end] >= 'a' && entry[end] <= 'z')))
        ++end;
    return entry.substr(0, end);
}

char EnglishNameLetter(std::string_view givenName) {
    const std::string pinyin = NamePinyin(givenName, true);
    size_t pos = 0;
    return pinyin.empty() ? 0 : LetterWithoutToneMark(DecodeUtf8(pinyin, pos));
}

std::vector<std::string_view> EnglishNamesStartingWith(const std::vector<std::string_view>& list, char letter,
                                                       std::atomic<bool>& stop) {
    std::vector<std::string_view> found;
    stop = false;
    for (std::string_view entry : list) {
        if (stop) break;
        if (letter != 0 && entry.front() == letter) found.push_back(entry);
    }
    stop = true;
    return found;
}

} // namespace seldora
