#pragma once
// Everything the program and its dictionary know about one character, gathered from the sources.
#include "tools/refdb/ElementRules.h"
#include "tools/refdb/KangxiDerivation.h"
#include "tools/refdb/OpenccData.h"
#include "tools/refdb/RadicalTable.h"
#include "tools/refdb/Readings.h"
#include "tools/refdb/Unihan.h"

#include <map>
#include <string>
#include <vector>

namespace refdb {

struct CharFact {
    char32_t codePoint = 0;
    std::string character;
    int plainStrokes = 0;                  // kTotalStrokes, first value
    KangxiCount kangxi;
    int surnameKangxi = 0;                 // the count as a surname where it differs from `kangxi`, else 0
    std::vector<std::string> readings;     // toned, the name reading first
    FirstReading::Source readingSource = FirstReading::Source::Usual;
    std::vector<std::string> traditional;  // traditional forms, the usual one first; empty when none differs
    std::string simplified;                // the simplified form, "" when the character is one
    int radical = 0;                       // radical of the character itself (kRSUnicode)
    bool simplifiedRadical = false;
    int residual = 0;
    std::string wubi;
    ElementDecision element;
    bool gb2312 = false;
    bool gb12345 = false;
    bool tgh = false;                      // in the table of general standard characters (kTGH)
    int tghNumber = 0;                     // its place in that table, 0 outside it
    // The form whose strokes count, when it differs from the character ("" otherwise). This is the
    // form the program shows as the traditional one, so a parent sees what was counted.
    std::string countedForm() const { return kangxi.form == character ? std::string{} : kangxi.form; }
};

struct CharSources {
    const UnihanData* unihan = nullptr;
    const OpenccData* opencc = nullptr;
    const RadicalTable* radicals = nullptr;
    const KangxiDerivation* kangxi = nullptr;
    std::map<std::string, std::string> nameReadings;    // data/pinyin/name-readings.tsv
    std::map<std::string, std::string> nameReadingWhy;  // its third column
    std::map<std::string, std::string> countedFormWhy;     // data/chars/counted-forms.tsv, third column
    std::map<std::string, std::string> standardReadings;   // data/pinyin/standard-readings.tsv
    std::map<std::string, std::string> standardReadingWhy; // its third column
    std::map<std::string, ElementDecision> curated;     // data/elements/curated.tsv
    std::map<std::string, std::string> wubi;
};

// The characters that the tables cover: CJK Unified Ideographs and Extension A with Unihan data, and
// every character of the general standard table wherever it is encoded.
bool InCoveredBlocks(char32_t cp);

// Facts for every covered character, ordered by code point. Elements are decided for the characters of
// GB 2312, the general standard table and GB 12345 and every curated character; the rest have none.
std::map<char32_t, CharFact> BuildCharFacts(const CharSources& sources);

// The characters of the general standard table whose first reading the standard-reading table must decide
// and does not, run together.
std::string UndecidedStandardReadings(const std::map<char32_t, CharFact>& facts);

} // namespace refdb
