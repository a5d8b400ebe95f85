#include "tools/refdb/Readings.h"

#include "core/text/Utf8.h"

#include <algorithm>

namespace refdb {

namespace {

// A toned or special vowel -> its plain letters.
const char* PlainVowel(char32_t cp) {
    switch (cp) {
    case U'ā': case U'á': case U'ǎ': case U'à': return "a";
    case U'ē': case U'é': case U'ě': case U'è': case U'ê': case U'ế': case U'ề': return "e";
    case U'ī': case U'í': case U'ǐ': case U'ì': return "i";
    case U'ō': case U'ó': case U'ǒ': case U'ò': return "o";
    case U'ū': case U'ú': case U'ǔ': case U'ù': return "u";
    case U'ǖ': case U'ǘ': case U'ǚ': case U'ǜ': case U'ü': return "v";
    case U'ń': case U'ň': case U'ǹ': return "n";
    case U'ḿ': return "m";
    default: return nullptr;
    }
}

} // namespace

std::string Toneless(const std::string& reading) {
    std::string out;
    size_t pos = 0;
    while (pos < reading.size()) {
        const size_t start = pos;
        const char32_t cp = seldora::DecodeUtf8(reading, pos);
        if (cp >= 0x300 && cp <= 0x36F) continue; // combining marks (ê̄, m̀)
        if (const char* plain = PlainVowel(cp)) out += plain;
        else out.append(reading, start, pos - start);
    }
    return out;
}

bool HasToneMark(const std::string& reading) {
    bool marked = false;
    seldora::ForEachCodePoint(reading, [&](char32_t cp) {
        if (cp >= 0x80 && cp != U'ü' && cp != U'ê') marked = true;
    });
    return marked;
}

std::vector<std::string> StandardReadings(const UnihanEntry& entry) { return ParseReadings(entry.tghz2013); }

FirstReading ChooseFirstReading(const UnihanEntry& entry, const std::string& nameReading,
                                const std::string& decided) {
    using Source = FirstReading::Source;
    if (!nameReading.empty()) return {nameReading, Source::Name};
    const auto usual = ParseReadings(entry.mandarin);
    const auto standard = StandardReadings(entry);
    const std::string first = usual.empty() ? std::string{} : usual.front();
    if (standard.empty() || std::find(standard.begin(), standard.end(), first) != standard.end())
        return {first, Source::Usual};
    if (standard.size() == 1) return {standard.front(), Source::OnlyStandard};
    if (!decided.empty()) return {decided, Source::Decided};
    return {first, Source::Undecided};
}

std::vector<std::string> OrderedReadings(const UnihanEntry& entry, const std::string& first) {
    std::vector<std::string> readings;
    auto add = [&](const std::string& r) {
        if (!r.empty() && std::find(readings.begin(), readings.end(), r) == readings.end()) readings.push_back(r);
    };
    add(first);
    for (const std::string* field : {&entry.mandarin, &entry.tghz2013, &entry.xhc1983, &entry.hanyuPinyin})
        for (const auto& r : ParseReadings(*field)) add(r);
    if (!readings.empty() && !HasToneMark(readings.front())) {
        auto toned = std::find_if(readings.begin(), readings.end(), HasToneMark);
        if (toned != readings.end()) std::rotate(readings.begin(), toned, toned + 1);
    }
    return readings;
}

std::string InitialOf(const std::string& r) {
    for (const char* two : {"zh", "ch", "sh"})
        if (r.rfind(two, 0) == 0) return two;
    if (r.empty()) return {};
    const char c = r[0];
    if (c == 'a' || c == 'e' || c == 'o' || c == 'i' || c == 'u' || c == 'v') return {};
    if (c < 'a' || c > 'z') return {};
    return std::string(1, c);
}

} // namespace refdb
