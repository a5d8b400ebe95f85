#include "core/generation/BadNameGuard.h"

#include "core/app/EmbeddedData.h"
#include "core/chars/CharTables.h"
#include "core/chars/NamePinyin.h"
#include "core/chars/PinyinTones.h"
#include "core/text/Gbk.h"
#include "core/text/TableLines.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <atomic>

namespace seldora {

namespace {

// "yang2" for a shown syllable "yáng"; the neutral tone is 0.
std::string SyllableKey(std::string_view syllable) {
    return FoldPinyin(syllable) + static_cast<char>('0' + SyllableTone(syllable));
}

std::string_view FirstReading(std::string_view readings) { return readings.substr(0, readings.find(',')); }

constexpr std::string_view kToneDigits = "01234";

} // namespace

std::string_view GuardKindName(GuardReasonKind kind) {
    switch (kind) {
    case GuardReasonKind::Character: return "character";
    case GuardReasonKind::Sound: return "sound";
    case GuardReasonKind::Name: return "name";
    }
    return "";
}

std::string GuardReasonText(const GuardReason& reason) {
    switch (reason.kind) {
    case GuardReasonKind::Character: return "不雅字：" + reason.text + "（" + reason.word + "）";
    case GuardReasonKind::Sound: return "谐音：" + reason.word;
    case GuardReasonKind::Name: return "整名：" + reason.text + "（" + reason.word + "）";
    }
    return {};
}

std::string GuardReasonsText(const std::vector<GuardReason>& reasons) {
    std::string out;
    for (const GuardReason& r : reasons)
        out += (out.empty() ? "" : "；") + GuardReasonText(r);
    return out;
}

std::string BadNameGuard::SyllableOf(char32_t cp) {
    const std::string_view reading = FirstReading(CharTables::embedded().readings(cp));
    return reading.empty() ? std::string() : SyllableKey(reading);
}

uint16_t BadNameGuard::syllableId(std::string_view key) const {
    auto it = m_syllables.find(std::string(key));
    return it == m_syllables.end() ? 0 : it->second;
}

uint16_t BadNameGuard::addSyllable(const std::string& key) {
    return m_syllables.emplace(key, static_cast<uint16_t>(m_syllables.size() + 1)).first->second;
}

uint64_t BadNameGuard::KeyOf(const uint16_t* syllables, size_t count) {
    uint64_t key = count;
    for (size_t i = 0; i < count; ++i)
        key = key << 15 | syllables[i];
    return key;
}

BadNameGuard BadNameGuard::Parse(std::string_view table, std::string_view soundWords,
                                 std::vector<std::string>* problems) {
    static std::atomic<uint64_t> serials{0};
    BadNameGuard guard;
    guard.m_serial = ++serials;
    auto problem = [&](std::string_view file, int number, std::string_view what) {
        if (problems) problems->push_back(std::string(file) + " line " + std::to_string(number) + ": " + std::string(what));
    };
    for (char32_t cp = kFirst; cp <= kLast; ++cp)
        if (const std::string key = SyllableOf(cp); !key.empty()) guard.m_facts[cp - kFirst].syllable = guard.addSyllable(key);

    ForEachLine(table, [&](int number, std::string_view line) {
        const auto fields = Split(line, '\t');
        const bool known = fields.size() == 3 && (fields[0] == "字" || fields[0] == "名");
        if (!known || fields[1].empty() || fields[2].empty()) return problem("bad-names", number, line);
        BadNameEntry entry{fields[0] == "名", std::string(fields[1]), std::string(fields[2])};
        const auto index = static_cast<int16_t>(guard.m_entries.size());
        bool fresh = true;
        if (entry.wholeName) {
            fresh = guard.m_names.emplace(entry.text, index).second;
        } else {
            size_t pos = 0;
            const char32_t cp = DecodeUtf8(entry.text, pos);
            if (pos != entry.text.size()) return problem("bad-names", number, "not one character: " + entry.text);
            if (cp >= kFirst && cp <= kLast) {
                fresh = guard.m_facts[cp - kFirst].entry < 0;
                if (fresh) guard.m_facts[cp - kFirst].entry = index;
            } else {
                fresh = guard.m_otherEntries.emplace(cp, index).second;
            }
        }
        if (!fresh) return problem("bad-names", number, "twice: " + entry.text);
        guard.m_entries.push_back(std::move(entry));
    });

    ForEachLine(soundWords, [&](int number, std::string_view line) {
        const auto fields = Split(line, '\t');
        if (fields.size() != 4 || fields[0].empty() || fields[2].empty() || (fields[3] != "连读" && fields[3] != "整名"))
            return problem("sound-words", number, line);
        const auto syllables = Split(fields[1], ' ');
        if (syllables.size() != Utf8Length(fields[0]) || syllables.size() < 2 || syllables.size() > 4)
            return problem("sound-words", number, "not one syllable a character, two to four: " + std::string(line));
        // Every tone a neutral syllable may take in a name: one key per combination.
        std::vector<std::vector<uint16_t>> keys{{}};
        for (std::string_view s : syllables) {
            const bool toned = s.size() >= 2 && kToneDigits.find(s.back()) != std::string_view::npos;
            const std::string_view bare = s.substr(0, toned ? s.size() - 1 : 0);
            if (bare.empty() || FoldPinyin(bare) != bare) return problem("sound-words", number, "reading: " + std::string(s));
            std::vector<std::vector<uint16_t>> next;
            for (const auto& key : keys)
                for (char tone : s.back() == '0' ? kToneDigits : s.substr(s.size() - 1)) {
                    next.push_back(key);
                    next.back().push_back(guard.addSyllable(std::string(bare) + tone));
                }
            keys = std::move(next);
        }
        const SoundWord word{std::string(fields[0]), std::string(fields[1]), std::string(fields[2]), fields[3] == "整名"};
        auto& index = word.wholeNameOnly ? guard.m_whole : guard.m_anywhere;
        bool fresh = true;
        for (const auto& key : keys)
            fresh = index.emplace(KeyOf(key.data(), key.size()), guard.m_words.size()).second && fresh;
        if (!fresh) problem("sound-words", number, "sounds like an earlier word: " + word.word);
        guard.m_words.push_back(word);
    });
    return guard;
}

const BadNameGuard& BadNameGuard::Shipped() {
    static const BadNameGuard guard = Parse(EmbeddedBadNames(), EmbeddedSoundWords());
    return guard;
}

BadNameGuard::Facts BadNameGuard::factsOf(char32_t cp) const {
    if (cp >= kFirst && cp <= kLast) return m_facts[cp - kFirst];
    Facts facts;
    if (auto it = m_otherEntries.find(cp); it != m_otherEntries.end()) facts.entry = it->second;
    if (const std::string key = SyllableOf(cp); !key.empty()) facts.syllable = syllableId(key);
    return facts;
}

const BadNameEntry* BadNameGuard::characterEntry(char32_t cp) const {
    const int16_t entry = factsOf(cp).entry;
    return entry < 0 ? nullptr : &m_entries[static_cast<size_t>(entry)];
}

bool BadNameGuard::split(std::string_view fullName, std::string_view surname, Parts& parts) const {
    // Only names of two to four characters are ever scored; one of more than kMostCharacters is not judged.
    parts = {};
    for (size_t pos = 0; pos < fullName.size();) {
        const char32_t cp = DecodeUtf8(fullName, pos);
        if (IsSpaceCodePoint(cp)) continue;
        if (parts.size == kMostCharacters) return false;
        parts.cps[parts.size++] = cp;
    }
    std::array<char32_t, 4> family{};
    size_t familySize = 0;
    for (size_t pos = 0; pos < surname.size();) {
        const char32_t cp = DecodeUtf8(surname, pos);
        if (IsSpaceCodePoint(cp)) continue;
        if (familySize == family.size()) {
            familySize = 0; // no surname is that long: the whole text is judged as a given name
            break;
        }
        family[familySize++] = cp;
    }
    const bool leads = familySize > 0 && familySize <= parts.size &&
                       std::equal(family.begin(), family.begin() + familySize, parts.cps.begin());
    parts.given = leads ? familySize : 0;
    for (size_t i = 0; i < parts.size; ++i)
        parts.syllables[i] = factsOf(parts.cps[i]).syllable;
    if (!leads) return true;

    // The surname is read with the surname readings (曾 zēng, 单 shàn); the last surname is remembered, as
    // a run judges thousands of names of one family.
    struct Remembered {
        uint64_t serial = 0;
        std::array<char32_t, 4> family{};
        std::array<uint16_t, 4> syllables{};
        bool usable = false;
    };
    thread_local Remembered last;
    if (last.serial != m_serial || last.family != family) {
        last = {m_serial, family, {}, false};
        std::string text;
        for (size_t i = 0; i < familySize; ++i)
            text += EncodeUtf8(family[i]);
        const auto syllables = Split(SurnameReading(text), ' ');
        if (syllables.size() == familySize) {
            last.usable = true;
            for (size_t i = 0; i < familySize; ++i)
                last.syllables[i] = syllableId(SyllableKey(syllables[i]));
        }
    }
    if (last.usable) std::copy(last.syllables.begin(), last.syllables.begin() + familySize, parts.syllables.begin());
    return true;
}

template <class Found> void BadNameGuard::matchSounds(const Parts& parts, Found&& found) const {
    for (size_t begin = 0; begin + 1 < parts.size; ++begin)
        for (size_t end = begin + 2; end <= std::min(parts.size, begin + 4); ++end) {
            const uint16_t* run = parts.syllables.data() + begin;
            if (std::find(run, run + (end - begin), 0) != run + (end - begin)) break;
            const uint64_t key = KeyOf(run, end - begin);
            if (auto it = m_anywhere.find(key); it != m_anywhere.end() && found(it->second, begin, end)) return;
            if (begin == 0 && end == parts.size)
                if (auto it = m_whole.find(key); it != m_whole.end() && found(it->second, begin, end)) return;
        }
}

bool BadNameGuard::Allowed(std::string_view allowed, char32_t cp) {
    for (size_t pos = 0; pos < allowed.size();)
        if (DecodeUtf8(allowed, pos) == cp) return true;
    return false;
}

std::vector<GuardReason> BadNameGuard::reasons(std::string_view fullName, std::string_view surname,
                                               std::string_view allowed) const {
    std::vector<GuardReason> out;
    Parts parts;
    if (!split(fullName, surname, parts)) return out;
    auto text = [&](size_t begin, size_t end) {
        std::string s;
        for (size_t i = begin; i < end; ++i)
            s += EncodeUtf8(parts.cps[i]);
        return s;
    };
    auto add = [&](GuardReason r) { // 李鸡鸡 is held against once for its 鸡
        if (std::find(out.begin(), out.end(), r) == out.end()) out.push_back(std::move(r));
    };
    for (size_t i = parts.given; i < parts.size; ++i)
        if (const BadNameEntry* e = characterEntry(parts.cps[i]); e && !Allowed(allowed, parts.cps[i]))
            add({GuardReasonKind::Character, text(i, i + 1), e->reason});
    matchSounds(parts, [&](size_t word, size_t begin, size_t end) {
        add({GuardReasonKind::Sound, text(begin, end), m_words[word].word});
        return false;
    });
    const std::string whole = text(0, parts.size);
    if (auto it = m_names.find(whole); it != m_names.end())
        out.push_back({GuardReasonKind::Name, whole, m_entries[it->second].reason});
    return out;
}

bool BadNameGuard::accepts(std::string_view fullName, std::string_view surname, std::string_view allowed) const {
    Parts parts;
    if (!split(fullName, surname, parts)) return true;
    for (size_t i = parts.given; i < parts.size; ++i)
        if (factsOf(parts.cps[i]).entry >= 0 && !Allowed(allowed, parts.cps[i])) return false;
    bool sounds = false;
    matchSounds(parts, [&](size_t, size_t, size_t) { return sounds = true; });
    if (sounds) return false;
    if (fullName.find(' ') == std::string_view::npos && fullName.find('\t') == std::string_view::npos &&
        fullName.find("\u3000") == std::string_view::npos)
        return m_names.find(fullName) == m_names.end();
    return m_names.find(RemoveSpaces(fullName)) == m_names.end();
}

} // namespace seldora
