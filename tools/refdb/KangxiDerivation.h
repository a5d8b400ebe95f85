#pragma once
// Kangxi stroke counts derived from the traditional form of a character and its Kangxi radical:
// the radical counts with the strokes of its full form (氵 as 水 4, 艹 as 艸 6, 阝 left as 阜 8 ...),
// the rest of the character with its residual strokes.
#include "tools/refdb/OpenccData.h"
#include "tools/refdb/RadicalTable.h"
#include "tools/refdb/Unihan.h"

#include <map>
#include <string>

namespace refdb {

struct KangxiCount {
    enum class Source { Fixed, Radical, Plain, None };
    int count = 0;
    Source source = Source::None;
    std::string form;      // the form that was counted (traditional form, surname form or the character)
    int radical = 0;       // Kangxi radical number of `form` (Source::Radical)
    int residual = 0;      // strokes outside the radical
    bool surnameForm = false;
    bool fixed = false;    // the count is a fixed point (whatever the source says about the radical)
};

class KangxiDerivation {
public:
    KangxiDerivation(const UnihanData& unihan, const CharacterCandidates& simplifiedToTraditional,
                     const RadicalTable& radicals)
        : m_unihan(unihan), m_s2t(simplifiedToTraditional), m_radicals(radicals) {}

    // Counts that win over everything (data/chars/kangxi-fixed.tsv).
    void setFixed(std::map<std::string, int> fixed) { m_fixed = std::move(fixed); }
    // Surname characters counted in a form of their own (data/chars/kangxi-surnames.tsv).
    void setSurnameForms(std::map<std::string, std::string> forms) { m_surnameForms = std::move(forms); }

    // The form whose strokes count: the surname form, else OpenCC's first traditional candidate, else c.
    std::string countedForm(const std::string& character) const;
    KangxiCount count(const std::string& character) const;

private:
    KangxiCount derive(const std::string& character) const;

    const UnihanData& m_unihan;
    const CharacterCandidates& m_s2t;
    const RadicalTable& m_radicals;
    std::map<std::string, int> m_fixed;
    std::map<std::string, std::string> m_surnameForms;
};

// Reads "character <TAB> number" rows; rows with a bad number are skipped.
std::map<std::string, int> CountsFromRows(const std::vector<TableRow>& rows);
// Reads "character <TAB> text" rows.
std::map<std::string, std::string> PairsFromRows(const std::vector<TableRow>& rows);

} // namespace refdb
