#pragma once
// The rows of 字典: one per character of the CJK Unified Ideographs block, with pages made from the
// facts and, where we wrote one, our own explanation (data/dictionary/*.rec).
#include "tools/refdb/CharFacts.h"
#include "tools/refdb/RadicalTable.h"
#include "tools/refdb/RecordFile.h"
#include "tools/refdb/TableFile.h"

#include <map>
#include <string>
#include <vector>

namespace refdb {

struct DictionaryRow {
    int id = 0;
    std::string zi, py, wubi, bushou;
    int bihua = 0;
    std::string pinyin, jijie, xiangjie;
};

// Our own explanation of a character: the lines of jijie and xiangjie, and its English gloss.
struct DictionaryText {
    std::vector<std::string> jijie, xiangjie;
    std::string english;
};

// Records with fields zi, jijie, xiangjie, and rows character / English gloss (data/dictionary/english-glosses.tsv)
// -> texts by character; the first record or row of a character wins. Only these glosses reach a page.
std::map<std::string, DictionaryText> DictionaryTexts(const std::vector<Record>& records,
                                                      const std::vector<TableRow>& glosses);

// The radical a dictionary shows for the character, "难检字" when it has none.
std::string RadicalText(const CharFact& fact, const RadicalTable& radicals);
// How the Kangxi count came about, in words ("以繁体“張”计：部首弓3画，部外8画").
std::string KangxiExplanation(const CharFact& fact, const RadicalTable& radicals);

// The traditional form as the page shows it: the counted form, and the other candidates that mean
// something else ("范（本字即繁体；另有“範”，义别）"); "" when the character has no other form.
std::string TraditionalText(const CharFact& fact);
// The generated parts of the page, each fact once: the facts block follows the senses (jijie), the
// reasons behind the figures follow the meaning for names (xiangjie). HTML fragments, lines ended by "<br>".
std::string FactsBlock(const CharFact& fact, const RadicalTable& radicals);
std::string ReasonsBlock(const CharFact& fact, const RadicalTable& radicals, const std::string& english);

DictionaryRow MakeDictionaryRow(const CharFact& fact, const RadicalTable& radicals, const DictionaryText* text);

// Rows for the characters U+4E00..U+9FFF of `facts`, in code point order, ids from 1.
std::vector<DictionaryRow> BuildDictionaryRows(const std::map<char32_t, CharFact>& facts,
                                               const RadicalTable& radicals,
                                               const std::map<std::string, DictionaryText>& texts);

} // namespace refdb
