#pragma once
// Kangxi stroke counts derived from the form of a character that names count (its traditional form, or
// the form a family or a name writes) and its Kangxi radical: the radical counts with the strokes of its
// full form (氵 as 水 4, 艹 as 艸 6, 阝 left as 阜 8 ...), the rest of the character with its residual
// strokes. The residual field alone is not trusted: it is checked against the written strokes of the
// form, and the larger figure wins (see KangxiDerivation::derive).
#include "tools/refdb/OpenccData.h"
#include "tools/refdb/RadicalTable.h"
#include "tools/refdb/Unihan.h"

#include <map>
#include <set>
#include <string>

namespace refdb {

struct KangxiCount {
    enum class Source { Fixed, Radical, Plain, None };
    // Why `form` is the form that counts.
    enum class FormSource { Surname, Decided, Converter, Itself };
    int count = 0;
    Source source = Source::None;
    std::string form;      // the form that was counted (traditional form, surname form or the character)
    int radical = 0;       // Kangxi radical number of `form` (Source::Radical)
    int residual = 0;      // strokes outside the radical, as the count uses them
    bool surnameForm = false;
    bool fixed = false;    // the count is a fixed point (whatever the source says about the radical)
    FormSource formSource = FormSource::Itself;

    // The sources behind a Source::Radical count, for the build report.
    int byField = 0;       // full radical + residual of kRSKangXi
    int written = 0;       // written strokes of `form` (kTotalStrokes)
    int bySideForm = 0;    // written strokes with the side form replaced by the full radical, 0 when unknown
    int fixedOver = 0;     // the derived count that a fixed point replaced, 0 when none
    // Whether the sources gave different counts (or a fixed point overrode the derivation).
    bool disagreed() const {
        return fixedOver > 0 || (source == Source::Radical &&
                                 (written > byField || (bySideForm > 0 && bySideForm != byField)));
    }
};

class KangxiDerivation {
public:
    KangxiDerivation(const UnihanData& unihan, const CharacterCandidates& simplifiedToTraditional,
                     const RadicalTable& radicals);

    // Counts that win over everything (data/chars/kangxi-fixed.tsv).
    void setFixed(std::map<std::string, int> fixed) { m_fixed = std::move(fixed); }
    // Surname characters counted in a form of their own (data/chars/kangxi-surnames.tsv).
    void setSurnameForms(std::map<std::string, std::string> forms) { m_surnameForms = std::move(forms); }
    // The form that counts for a character with several traditional candidates
    // (data/chars/counted-forms.tsv).
    void setDecidedForms(std::map<std::string, std::string> forms) { m_decidedForms = std::move(forms); }

    // The form whose strokes count: the surname form, else the decided form, else OpenCC's only
    // traditional candidate, else the character itself.
    std::string countedForm(const std::string& character) const;
    KangxiCount count(const std::string& character) const;
    // The count of a character as it opens a full name: a surname counts its surname form, whatever a fixed
    // point says about the character in a given name (干 3, where a given name's 干 is 11).
    KangxiCount surnameCount(const std::string& character) const;
    // Whether the character itself counts more strokes than the converter's traditional form it would be
    // counted as (强 12 against 強 11): such a character needs a decision in the counted-forms table.
    bool heavierThanForm(const std::string& character) const;

    // Characters with more than one traditional candidate and no decision: the decision table must cover
    // every one of them in GB 2312.
    bool undecided(const std::string& character) const;

private:
    KangxiCount derive(const std::string& character) const;
    // Fills the count of `result.form` (see derive).
    void measure(KangxiCount& result) const;
    int sideFormCount(const UnihanEntry& entry, int radical, int residual, int written) const;

    const UnihanData& m_unihan;
    const CharacterCandidates& m_s2t;
    const RadicalTable& m_radicals;
    std::map<std::string, int> m_fixed;
    std::map<std::string, std::string> m_surnameForms;
    std::map<std::string, std::string> m_decidedForms;
    // Per radical: the written strokes of its side forms (氵 3, 王旁 4, 阝 2 ...).
    std::map<int, std::set<int>> m_sideFormStrokes;
};

// The characters of GB 2312 that have several traditional candidates and no decision, run together.
std::string UndecidedGb2312Forms(const UnihanData& unihan, const KangxiDerivation& derivation);

// The characters of GB 2312 and the general standard table that count more than their converter form and
// have no decision, run together.
std::string HeavierUndecidedForms(const UnihanData& unihan, const KangxiDerivation& derivation);

// Reads "character <TAB> number" rows; rows with a bad number are skipped.
std::map<std::string, int> CountsFromRows(const std::vector<TableRow>& rows);
// Reads "character <TAB> text" rows.
std::map<std::string, std::string> PairsFromRows(const std::vector<TableRow>& rows);

} // namespace refdb
