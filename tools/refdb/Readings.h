#pragma once
// Pinyin readings of a character in the order a parent expects them.
#include "tools/refdb/Unihan.h"

#include <string>
#include <vector>

namespace refdb {

// The readings of one character, first the one it has in a given name: `nameReading` when the data
// names one, else kMandarin's first value, then the other readings of kMandarin, kTGHZ2013, kXHC1983 and
// kHanyuPinyin in that order. A toneless first reading (子 "zi") yields to the first toned one, since a
// name never reads a character in the neutral tone.
std::vector<std::string> OrderedReadings(const UnihanEntry& entry, const std::string& nameReading = {});

// A reading without tone marks: "zhōng" -> "zhong", "lǚ" -> "lv".
std::string Toneless(const std::string& reading);

// Whether the reading carries a tone mark.
bool HasToneMark(const std::string& reading);

// The initial of a toneless reading: "zh", "ch", "sh", a single consonant, or "" for none.
std::string InitialOf(const std::string& tonelessReading);

} // namespace refdb
