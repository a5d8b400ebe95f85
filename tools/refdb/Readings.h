#pragma once
// Pinyin readings of a character in the order a parent expects them.
#include "tools/refdb/Unihan.h"

#include <string>
#include <vector>

namespace refdb {

// The readings of the standard dictionary of 2013 (kTGHZ2013), each once, in its page order (which is
// alphabetical, not by frequency).
std::vector<std::string> StandardReadings(const UnihanEntry& entry);

// The reading a character has first, and where it comes from.
struct FirstReading {
    enum class Source {
        Name,         // the name-reading table: the reading a given name has
        Usual,        // kMandarin's first value, a reading of the standard dictionary (or it has none)
        OnlyStandard, // the one reading of the standard dictionary, which kMandarin does not put first
        Decided,      // the standard-reading table: kMandarin's is not among the dictionary's several
        Undecided     // as Decided, but the table has no row: the build stops
    };
    std::string reading;
    Source source = Source::Usual;
};

// `nameReading` wins; otherwise kMandarin's first value when the standard dictionary gives it (or gives no
// reading at all), else the dictionary's only reading, else `decided`.
FirstReading ChooseFirstReading(const UnihanEntry& entry, const std::string& nameReading,
                                const std::string& decided);

// The readings of one character, `first` first (kMandarin's first value when empty), then the other
// readings of kMandarin, kTGHZ2013, kXHC1983 and kHanyuPinyin in that order. A toneless first reading
// (子 "zi") yields to the first toned one, since a name never reads a character in the neutral tone.
std::vector<std::string> OrderedReadings(const UnihanEntry& entry, const std::string& first = {});

// A reading without tone marks: "zhōng" -> "zhong", "lǚ" -> "lv".
std::string Toneless(const std::string& reading);

// Whether the reading carries a tone mark.
bool HasToneMark(const std::string& reading);

// The initial of a toneless reading: "zh", "ch", "sh", a single consonant, or "" for none.
std::string InitialOf(const std::string& tonelessReading);

} // namespace refdb
