#pragma once
// The guard against names a parent would be ashamed of, used by every way a name is made. It holds three
// kinds of reasons against a full name: a character of its given name with a bad meaning, the sound of the
// whole name or of two or more adjacent characters (the surname included) matching a word of the
// embarrassing-word list on the readings the program shows, tone for tone, and whole names that are jokes
// or the names of villains. Each character's reading and verdict are worked out once when the guard is
// built, so judging a name costs a few lookups.
#include <array>
#include <functional>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace seldora {

struct BadNameEntry {
    bool wholeName = false; // a full name ("名") rather than one character ("字")
    std::string text;
    std::string reason;
};

struct SoundWord {
    std::string word;           // 阳痿
    std::string reading;        // "yang2 wei3"; tone 0 matches any tone
    std::string kind;           // 排泄 疾病 死丧 性 骂人 畜生 犯罪
    bool wholeNameOnly = false; // 整名: only the whole name counts, not a run inside it
};

enum class GuardReasonKind { Character, Sound, Name };

struct GuardReason {
    GuardReasonKind kind = GuardReasonKind::Character;
    std::string text; // the part of the name: the character, the run of characters, the whole name
    std::string word; // the sound word, or the reason of the character or name entry
    bool operator==(const GuardReason&) const = default;
};

// "character", "sound" or "name", as the command line's JSON writes the kind.
std::string_view GuardKindName(GuardReasonKind kind);
// One line for a person: "不雅字：鸡（俗语中指妓女、男根）", "谐音：阳痿", "整名：沈京冰（谐音“神经病”）".
std::string GuardReasonText(const GuardReason& reason);
// The reasons as one line, joined by "；".
std::string GuardReasonsText(const std::vector<GuardReason>& reasons);

// The characters pet names may keep although the guard holds them against a given name: parents like them
// in a pet name.
inline constexpr std::string_view kPetNameCharacters = "猪狗蛋笨呆";

class BadNameGuard {
public:
    // Reads the character and name table ("字" or "名", the text, the reason, separated by tabs) and the
    // sound words (the word, its reading, its kind, "连读" or "整名"); "#" starts a comment line. A line
    // that is none of these is reported in `problems` ("bad-names line 12: …") and left out.
    static BadNameGuard Parse(std::string_view table, std::string_view soundWords,
                              std::vector<std::string>* problems = nullptr);
    // The tables the program carries.
    static const BadNameGuard& Shipped();

    // Everything held against a full name whose leading `surname` (when it starts the name) is the family's:
    // its characters are never judged, only its sound. Characters in `allowed` are not held against it.
    // Characters first in name order, then sounds, then the whole name; empty when the name is fine.
    std::vector<GuardReason> reasons(std::string_view fullName, std::string_view surname,
                                     std::string_view allowed = {}) const;
    // reasons(…).empty(), without building the reasons.
    bool accepts(std::string_view fullName, std::string_view surname, std::string_view allowed = {}) const;

    // The entry of a character of bad meaning; nullptr for any other character.
    const BadNameEntry* characterEntry(char32_t cp) const;

    const std::vector<BadNameEntry>& entries() const { return m_entries; }
    const std::vector<SoundWord>& soundWords() const { return m_words; }
    // The syllable key ("yang2") of a character's first reading as the program shows it; "" when it has none.
    static std::string SyllableOf(char32_t cp);

private:
    static constexpr char32_t kFirst = 0x3400;
    static constexpr char32_t kLast = 0x9FFF;
    static constexpr size_t kMostCharacters = 16;

    struct Facts {
        uint16_t syllable = 0; // syllable id + 1; 0 for no reading
        int16_t entry = -1;    // index of the character's entry
    };
    // One name taken apart: its characters, their syllables, where the given name starts.
    struct Parts {
        std::array<char32_t, kMostCharacters> cps{};
        std::array<uint16_t, kMostCharacters> syllables{};
        size_t size = 0;
        size_t given = 0;
    };

    Facts factsOf(char32_t cp) const;
    uint16_t syllableId(std::string_view key) const;
    uint16_t addSyllable(const std::string& key);
    bool split(std::string_view fullName, std::string_view surname, Parts& parts) const;
    static uint64_t KeyOf(const uint16_t* syllables, size_t count);
    // Calls `found` with each sound word's index and run [begin, end); stops when it returns true.
    template <class Found> void matchSounds(const Parts& parts, Found&& found) const;
    static bool Allowed(std::string_view allowed, char32_t cp);

    uint64_t m_serial = 0; // tells guards apart for the remembered surname, even one at a freed one's address
    std::vector<BadNameEntry> m_entries;
    std::vector<SoundWord> m_words;
    std::vector<Facts> m_facts = std::vector<Facts>(kLast - kFirst + 1);
    std::unordered_map<char32_t, int16_t> m_otherEntries; // characters beyond the dense range
    std::unordered_map<std::string, uint16_t> m_syllables; // "yang2" → id
    std::unordered_map<uint64_t, size_t> m_anywhere, m_whole; // syllable key → word index
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    std::unordered_map<std::string, size_t, TextHash, std::equal_to<>> m_names; // whole name → entry
};

} // namespace seldora
