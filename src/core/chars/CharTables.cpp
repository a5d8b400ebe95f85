#include "core/chars/CharTables.h"

#include "core/app/EmbeddedData.h"
#include "core/chars/CharTableFormat.h"

namespace seldora {

namespace ct = chartable;

const CharTables& CharTables::embedded() {
    static const std::unique_ptr<CharTables> tables = parse(EmbeddedCharTables());
    return *tables;
}

std::unique_ptr<CharTables> CharTables::parse(std::string_view blob) {
    auto t = std::make_unique<CharTables>();
    if (blob.size() < 8 || blob.substr(0, 4) != ct::kMagic || ct::GetU32(blob, 4) != ct::kVersion) return t;
    size_t at = 8;
    while (at + 8 <= blob.size()) {
        const auto id = static_cast<ct::Section>(ct::GetU32(blob, at));
        const size_t length = ct::GetU32(blob, at + 4);
        at += 8;
        if (at + length > blob.size()) break;
        const std::string_view s = blob.substr(at, length);
        at += length;
        auto byte = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
        switch (id) {
        case ct::Section::Kangxi:
        case ct::Section::Plain: {
            const bool kangxi = id == ct::Section::Kangxi;
            auto& flat = kangxi ? t->m_kangxi : t->m_plain;
            auto& other = kangxi ? t->m_kangxiOther : t->m_plainOther;
            for (size_t i = 0; i + 5 <= s.size(); i += 5) {
                const char32_t cp = ct::GetU32(s, i);
                if (dense(cp)) flat[cp - kFirst] = byte(i + 4);
                else other[cp] = byte(i + 4);
            }
            (kangxi ? t->m_kangxiEntries : t->m_plainEntries) = s.size() / 5;
            break;
        }
        case ct::Section::Traditional:
        case ct::Section::Compatibility: {
            auto& map = id == ct::Section::Traditional ? t->m_traditional : t->m_canonical;
            for (size_t i = 0; i + 8 <= s.size(); i += 8)
                map[ct::GetU32(s, i)] = ct::GetU32(s, i + 4);
            break;
        }
        case ct::Section::Element:
            for (size_t i = 0; i + 5 <= s.size(); i += 5) {
                const char32_t cp = ct::GetU32(s, i);
                const auto e = static_cast<int8_t>(byte(i + 4) < 5 ? byte(i + 4) : -1);
                if (dense(cp)) t->m_element[cp - kFirst] = e;
                else t->m_elementOther[cp] = e;
            }
            break;
        case ct::Section::Readings:
            for (size_t i = 0; i + 5 <= s.size();) {
                const char32_t cp = ct::GetU32(s, i);
                const size_t n = byte(i + 4);
                if (i + 5 + n > s.size()) break;
                t->m_readings[cp] = s.substr(i + 5, n);
                i += 5 + n;
            }
            break;
        case ct::Section::StandardNumber:
            for (size_t i = 0; i + 6 <= s.size(); i += 6) {
                const char32_t cp = ct::GetU32(s, i);
                if (dense(cp)) t->m_standard[cp - kFirst] = ct::GetU16(s, i + 4);
                else t->m_standardOther[cp] = ct::GetU16(s, i + 4);
            }
            break;
        case ct::Section::SurnameKangxi:
            for (size_t i = 0; i + 5 <= s.size(); i += 5) t->m_surnameKangxi[ct::GetU32(s, i)] = byte(i + 4);
            break;
        case ct::Section::SurnameReadings:
            for (size_t i = 0; i < s.size();) {
                const size_t n1 = byte(i);
                if (i + 1 + n1 >= s.size()) break;
                const std::string_view surname = s.substr(i + 1, n1);
                const size_t n2 = byte(i + 1 + n1);
                if (i + 2 + n1 + n2 > s.size()) break;
                t->m_surnames[surname] = s.substr(i + 2 + n1, n2);
                i += 2 + n1 + n2;
            }
            break;
        }
    }
    return t;
}

char32_t CharTables::traditional(char32_t cp) const {
    auto it = m_traditional.find(cp);
    return it == m_traditional.end() ? cp : it->second;
}

char32_t CharTables::canonical(char32_t cp) const {
    auto it = m_canonical.find(cp);
    return it == m_canonical.end() ? cp : it->second;
}

int CharTables::element(char32_t cp) const {
    if (dense(cp)) return m_element[cp - kFirst];
    auto it = m_elementOther.find(cp);
    return it == m_elementOther.end() ? -1 : it->second;
}

std::string_view CharTables::readings(char32_t cp) const {
    auto it = m_readings.find(cp);
    return it == m_readings.end() ? std::string_view{} : it->second;
}

std::string_view CharTables::surnameReading(std::string_view surname) const {
    auto it = m_surnames.find(surname);
    return it == m_surnames.end() ? std::string_view{} : it->second;
}

} // namespace seldora
