#include "core/numerology/FiveGrids.h"

#include "core/chars/Strokes.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"

namespace seldora {

namespace {

// Up to `N` characters of a text, spaces skipped, as views into it; `count` says how many there were in
// all (it keeps counting past N) and `foreign` whether one of them was not a GBK Chinese character with a
// Kangxi stroke count (〇 and the compatibility ideographs have none).
template <size_t N> struct CharacterViews {
    std::array<std::string_view, N> chars{};
    size_t count = 0;
    bool foreign = false;

    explicit CharacterViews(std::string_view text) {
        size_t pos = 0;
        while (pos < text.size()) {
            const size_t start = pos;
            const char32_t cp = DecodeUtf8(text, pos);
            if (IsSpaceCodePoint(cp)) continue;
            const std::string_view character = text.substr(start, pos - start);
            if (!IsGbkHanzi(cp) || KangxiStrokes(character) == 0) foreign = true;
            if (count < N) chars[count] = character;
            ++count;
        }
    }
};

} // namespace

std::string FiveGrids::text() const {
    if (!valid) return {};
    std::string out;
    for (int n : inOrder()) {
        if (!out.empty()) out += ',';
        out += std::to_string(n);
    }
    return out;
}

FiveGrids FiveGridsOf(std::span<const int> name, bool singleSurname, int surname1, int surname2) {
    FiveGrids g;
    const size_t n = name.size();
    if (n < 2 || n > 4) return g;
    g.valid = true;
    int sum = 0;
    for (int k : name) sum += k;
    g.total = sum;
    if (n == 2) {
        // A one-character given name: both characters come from the name itself.
        g.heaven = name[0] + 1;
        g.person = name[0] + name[1];
        g.earth = name[1] + 1;
        g.outer = 2;
    } else if (singleSurname) {
        g.heaven = surname1 + 1;
        g.person = surname1 + name[1];
        g.earth = n == 3 ? name[1] + name[2] : name[1] + name[2] + name[3];
        g.outer = g.total - g.person + 1;
    } else {
        g.heaven = surname1 + surname2;
        g.person = surname2 + name[2];
        g.earth = n == 3 ? name[2] + 1 : name[2] + name[3];
        // The +1 stands for the missing second given character; with two given characters it falls away.
        g.outer = n == 3 ? g.total - g.person + 1 : g.total - g.person;
    }
    return g;
}

FiveGrids ComputeFiveGrids(std::string_view fullName, std::string_view surname) {
    const CharacterViews<5> name(fullName);
    // The layouts count GBK characters of two bytes: a Latin letter is half a character and fits none of
    // them, and a character GBK does not hold (an emoji, a rare extension character) has no stroke count.
    if (name.foreign || name.count < 2 || name.count > 4) return {};
    const CharacterViews<3> family(surname);
    const bool single = family.count == 1 && !family.foreign;
    std::array<int, 4> strokes{};
    // The characters of the surname count as a surname (干 3, where a given name's 干 is 11).
    const bool leads = !family.foreign && fullName.substr(0, surname.size()) == surname;
    for (size_t i = 0; i < name.count; ++i)
        strokes[i] = leads && i < family.count ? SurnameKangxiStrokes(name.chars[i]) : KangxiStrokes(name.chars[i]);
    const int s1 = family.count > 0 ? SurnameKangxiStrokes(family.chars[0]) : 0;
    const int s2 = family.count > 1 ? SurnameKangxiStrokes(family.chars[1]) : 0;
    return FiveGridsOf(std::span<const int>(strokes.data(), name.count), single, s1, s2);
}

} // namespace seldora
