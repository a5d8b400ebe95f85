#include "core/chars/PinyinTones.h"

#include "core/chars/NamePinyin.h"
#include "core/text/Utf8.h"

#include <algorithm>

namespace seldora {

namespace {

struct MarkedVowel {
    char32_t marked;
    char plain;
    int tone;
};

// Every vowel that carries a tone mark in pinyin; v stands for ü.
constexpr MarkedVowel kMarkedVowels[] = {
    {U'ā', 'a', 1}, {U'á', 'a', 2}, {U'ǎ', 'a', 3}, {U'à', 'a', 4}, {U'ē', 'e', 1}, {U'é', 'e', 2},
    {U'ě', 'e', 3}, {U'è', 'e', 4}, {U'ī', 'i', 1}, {U'í', 'i', 2}, {U'ǐ', 'i', 3}, {U'ì', 'i', 4},
    {U'ō', 'o', 1}, {U'ó', 'o', 2}, {U'ǒ', 'o', 3}, {U'ò', 'o', 4}, {U'ū', 'u', 1}, {U'ú', 'u', 2},
    {U'ǔ', 'u', 3}, {U'ù', 'u', 4}, {U'ǖ', 'v', 1}, {U'ǘ', 'v', 2}, {U'ǚ', 'v', 3}, {U'ǜ', 'v', 4},
    {U'ü', 'v', 0}, {U'Ā', 'a', 1}, {U'Á', 'a', 2}, {U'Ǎ', 'a', 3}, {U'À', 'a', 4}, {U'Ē', 'e', 1},
    {U'É', 'e', 2}, {U'Ě', 'e', 3}, {U'È', 'e', 4}, {U'Ō', 'o', 1}, {U'Ó', 'o', 2}, {U'Ǒ', 'o', 3},
    {U'Ò', 'o', 4}, {U'Ī', 'i', 1}, {U'Í', 'i', 2}, {U'Ǐ', 'i', 3}, {U'Ì', 'i', 4}, {U'Ū', 'u', 1},
    {U'Ú', 'u', 2}, {U'Ǔ', 'u', 3}, {U'Ù', 'u', 4}, {U'Ǖ', 'v', 1}, {U'Ǘ', 'v', 2}, {U'Ǚ', 'v', 3},
    {U'Ǜ', 'v', 4}, {U'Ü', 'v', 0}, {U'ń', 'n', 2}, {U'ň', 'n', 3}, {U'ǹ', 'n', 4}, {U'Ń', 'n', 2},
    {U'Ň', 'n', 3}, {U'Ǹ', 'n', 4}, {U'ḿ', 'm', 2}, {U'Ḿ', 'm', 2}, {U'ê', 'e', 0}, {U'ế', 'e', 2},
    {U'ề', 'e', 4}, {U'Ê', 'e', 0}, {U'Ế', 'e', 2}, {U'Ề', 'e', 4},
};

// Tone marks written as combining characters after the letter (m̀, ê̄).
int CombiningTone(char32_t cp) {
    switch (cp) {
    case 0x0304:
        return 1;
    case 0x0301:
        return 2;
    case 0x030C:
        return 3;
    case 0x0300:
        return 4;
    default:
        return 0;
    }
}

bool IsCombiningMark(char32_t cp) {
    return cp >= 0x0300 && cp <= 0x036F;
}

const MarkedVowel* FindMarked(char32_t cp) {
    for (const MarkedVowel& v : kMarkedVowels)
        if (v.marked == cp) return &v;
    return nullptr;
}

char LowerAscii(char32_t cp) {
    return static_cast<char>(cp >= 'A' && cp <= 'Z' ? cp - 'A' + 'a' : cp);
}

std::vector<std::string> Syllables(std::string_view spaced) {
    std::vector<std::string> out;
    std::string word;
    for (char c : spaced) {
        if (c == ' ') {
            if (!word.empty()) out.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) out.push_back(std::move(word));
    return out;
}

bool SameLetter(char stored, char typed) {
    return stored == typed || (typed == 'u' && stored == 'v');
}

bool MatchesAt(std::string_view stored, size_t at, std::string_view typed) {
    if (at + typed.size() > stored.size()) return false;
    for (size_t i = 0; i < typed.size(); ++i)
        if (!SameLetter(stored[at + i], typed[i])) return false;
    return true;
}

} // namespace

int SyllableTone(std::string_view syllable) {
    int tone = 0;
    ForEachCodePoint(syllable, [&](char32_t cp) {
        if (const MarkedVowel* v = FindMarked(cp); v && v->tone != 0) tone = v->tone;
        if (CombiningTone(cp) != 0) tone = CombiningTone(cp);
    });
    if (tone == 0 && !syllable.empty() && syllable.back() >= '1' && syllable.back() <= '4')
        tone = syllable.back() - '0';
    return tone;
}

std::vector<int> ReadingTones(std::string_view spacedReading) {
    std::vector<int> tones;
    for (const std::string& syllable : Syllables(spacedReading))
        tones.push_back(SyllableTone(syllable));
    return tones;
}

std::vector<int> FullNameTones(std::string_view fullName, std::string_view surname) {
    return ReadingTones(FullNamePinyin(fullName, surname, true));
}

std::string TonePattern(const std::vector<int>& tones) {
    std::string out;
    for (int tone : tones)
        out += tone == 0 ? "轻" : tone <= 2 ? "平" : "仄";
    return out;
}

std::string ToneDigits(const std::vector<int>& tones) {
    std::string out;
    for (int tone : tones) {
        if (!out.empty()) out += '-';
        out += static_cast<char>('0' + tone);
    }
    return out;
}

bool HasPleasingTones(const std::vector<int>& tones) {
    if (tones.empty()) return false;
    const bool allSame = std::all_of(tones.begin(), tones.end(), [&](int t) { return t == tones.front(); });
    if (allSame) return false;
    if (tones.size() != 3) return true;
    // Level and oblique tones mixed, in any order; a neutral tone (轻) fits no pattern.
    const std::string pattern = TonePattern(tones);
    for (const char* pleasing : {"平仄平", "仄平仄", "平平仄", "仄平平", "仄仄平", "平仄仄"})
        if (pattern == pleasing) return true;
    return false;
}

std::string FoldPinyin(std::string_view pinyin) {
    std::string out;
    size_t pos = 0;
    while (pos < pinyin.size()) {
        const char32_t cp = DecodeUtf8(pinyin, pos);
        if (const MarkedVowel* v = FindMarked(cp)) {
            out += v->plain;
        } else if ((cp == ':' || cp == 0x0308) && !out.empty() && out.back() == 'u') {
            out.back() = 'v';
        } else if (IsCombiningMark(cp)) {
            continue;
        } else if (cp >= '1' && cp <= '5') {
            continue;
        } else if (cp < 0x80) {
            out += LowerAscii(cp);
        } else {
            out += EncodeUtf8(cp);
        }
    }
    return out;
}

bool PinyinEquals(std::string_view stored, std::string_view typed) {
    return stored.size() == typed.size() && MatchesAt(stored, 0, typed);
}

bool PinyinContains(std::string_view stored, std::string_view typed) {
    if (typed.empty()) return true;
    for (size_t at = 0; at + typed.size() <= stored.size(); ++at)
        if (MatchesAt(stored, at, typed)) return true;
    return false;
}

} // namespace seldora
