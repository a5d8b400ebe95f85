#pragma once
// The element (金 木 水 火 土) of a character by its meaning: curated entries for the name characters,
// and for the rest two rules — the radical where it carries an element, else the initial of the reading.
#include "tools/refdb/RadicalTable.h"
#include "tools/refdb/TableFile.h"

#include <map>
#include <string>

namespace refdb {

struct ElementDecision {
    std::string element; // "金" "木" "水" "火" "土", "" when undecided
    std::string basis;   // 义 (meaning), 形 (radical), 音 (initial), 例 (custom), 同 (as its simplified form)
    std::string note;    // what the basis rests on, in words ("江河", "部首氵属水", "声母j属木")
    bool curated = false;

    // One line for a dictionary page: "按字义（江河）", "按部首：氵属水" ...
    std::string explanation() const;
};

// The element that the radical carries (金 钅; 木 艹 竹 禾; 水 氵 冫 雨; 火 灬; 土 山 石 田), "" otherwise.
std::string ElementOfRadical(int radicalNumber);
// The element of an initial by the five sounds: g k h j q x 木; d t n l zh ch sh r 火; none y w 土;
// z c s 金; b p m f 水.
std::string ElementOfInitial(const std::string& initial);

// The words of a decision by radical ("氵部属水") and by initial ("声母j属木", "零声母属土").
std::string RadicalNote(const RadicalTable& radicals, int radicalNumber, bool simplifiedRadical,
                        const std::string& element);
std::string InitialNote(const std::string& tonelessReading, const std::string& element);

// The rules: the radical first, then the initial of the first (toneless) reading.
ElementDecision RuleElement(const RadicalTable& radicals, int radicalNumber, bool simplifiedRadical,
                            const std::string& tonelessReading);

// Curated rows "character <TAB> element <TAB> basis <TAB> note"; rows with an unknown element are skipped.
// A row of basis 形 or 音 without a note gets the rule's note filled in by the caller.
std::map<std::string, ElementDecision> CuratedElements(const std::vector<TableRow>& rows);

bool IsElement(const std::string& text);

} // namespace refdb
