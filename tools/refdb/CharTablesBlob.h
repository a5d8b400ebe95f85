#pragma once
// Writes the character tables that the program carries (layout in core/chars/CharTableFormat.h).
#include "tools/refdb/CharFacts.h"

#include <map>
#include <string>

namespace refdb {

// `surnameReadings`: surname -> reading with spaced syllables (data/pinyin/surname-readings.tsv).
// `unihan`: its compatibility ideographs and the characters they stand for.
std::string BuildCharTablesBlob(const std::map<char32_t, CharFact>& facts,
                                const std::map<std::string, std::string>& surnameReadings,
                                const UnihanData& unihan);

} // namespace refdb
