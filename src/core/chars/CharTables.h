#pragma once
// The character tables that the program carries (built by tools/refdb): Kangxi and ordinary stroke
// counts, traditional forms, elements, readings and surname readings, parsed once into lookups.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace seldora {

class CharTables {
public:
    // The tables inside the program, parsed on first use (thread-safe).
    static const CharTables& embedded();
    // Tables parsed from a blob; an unreadable blob gives empty tables. The blob must outlive them.
    static std::unique_ptr<CharTables> parse(std::string_view blob);

    // 0 when unknown.
    int kangxi(char32_t cp) const { return dense(cp) ? m_kangxi[cp - kFirst] : sparse(m_kangxiOther, cp); }
    // The count of a character that opens a full name as (part of) the surname: a surname counts its own
    // form, where a given name may count another (干 3 as a surname, 11 in a given name).
    int surnameKangxi(char32_t cp) const {
        auto it = m_surnameKangxi.find(cp);
        return it == m_surnameKangxi.end() ? kangxi(cp) : it->second;
    }
    int plain(char32_t cp) const { return dense(cp) ? m_plain[cp - kFirst] : sparse(m_plainOther, cp); }
    // The form whose strokes the Kangxi count counts (the traditional form a name uses, or a surname's
    // own character), the code point itself when that is the character.
    char32_t traditional(char32_t cp) const;
    // Index into 金 木 水 火 土, -1 when the character has no element.
    int element(char32_t cp) const;
    // The readings joined by ",", the name reading first; "" when unknown.
    std::string_view readings(char32_t cp) const;
    // The character a compatibility ideograph stands for (U+F92C -> 郎), the code point itself otherwise:
    // Unicode's canonical form of a Chinese character.
    char32_t canonical(char32_t cp) const;
    // The place of a character in the 2013 table of general standard characters (1–8105: 1–3500 the first
    // level, 3501–6500 the second, the rest the third); 0 outside the table.
    int standardNumber(char32_t cp) const {
        if (dense(cp)) return m_standard[cp - kFirst];
        auto it = m_standardOther.find(cp);
        return it == m_standardOther.end() ? 0 : it->second;
    }
    // The reading of a surname with spaced syllables ("yù chí"); "" when it has none of its own.
    std::string_view surnameReading(std::string_view surname) const;

    size_t kangxiCount() const { return m_kangxiEntries; }
    size_t plainCount() const { return m_plainEntries; }

private:
    // Code points U+3400..U+9FFF (Extension A and the Unified Ideographs) live in flat arrays.
    static constexpr char32_t kFirst = 0x3400;
    static constexpr char32_t kLast = 0x9FFF;
    static bool dense(char32_t cp) { return cp >= kFirst && cp <= kLast; }
    static int sparse(const std::unordered_map<char32_t, uint8_t>& map, char32_t cp) {
        auto it = map.find(cp);
        return it == map.end() ? 0 : it->second;
    }

    std::vector<uint8_t> m_kangxi = std::vector<uint8_t>(kLast - kFirst + 1, 0);
    std::vector<uint8_t> m_plain = std::vector<uint8_t>(kLast - kFirst + 1, 0);
    std::vector<int8_t> m_element = std::vector<int8_t>(kLast - kFirst + 1, -1);
    std::vector<uint16_t> m_standard = std::vector<uint16_t>(kLast - kFirst + 1, 0);
    std::unordered_map<char32_t, uint16_t> m_standardOther;
    std::unordered_map<char32_t, uint8_t> m_kangxiOther, m_plainOther, m_surnameKangxi;
    std::unordered_map<char32_t, int8_t> m_elementOther;
    std::unordered_map<char32_t, char32_t> m_traditional, m_canonical;
    std::unordered_map<char32_t, std::string_view> m_readings;
    std::unordered_map<std::string_view, std::string_view> m_surnames;
    size_t m_kangxiEntries = 0, m_plainEntries = 0;
};


} // namespace seldora
