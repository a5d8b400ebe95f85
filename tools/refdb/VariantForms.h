#pragma once
// The standard forms of the variant characters of the poems. OpenCC's conversion leaves a variant such
// as 緜 or 劒 unchanged; Unihan names the character it is the same as (kSemanticVariant, kZVariant), and
// where that one, simplified, is in the table of general standard characters (the 8,105 of 2013), the
// poem and the name take it (緜 → 绵, 劒 → 剑). A variant with several such forms takes the one data/
// decides.
#include "tools/refdb/OpenccData.h"
#include "tools/refdb/Unihan.h"

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace refdb {

class VariantForms {
public:
    // `decided`: variant → standard form, for the variants with more than one candidate.
    VariantForms(const UnihanData& unihan, const OpenccData& opencc, const std::map<std::string, std::string>& decided);

    // The standard form of one character; the character itself when it has none or is standard.
    char32_t fold(char32_t cp) const;
    // The text with every variant in its standard form.
    std::string foldText(const std::string& text) const;
    // The characters of `text` that have several candidate forms and no decision, in code point order.
    std::set<char32_t> undecided(const std::string& text) const;
    // The candidates of a variant without a decision (empty when it has a form or none).
    const std::vector<char32_t>& candidates(char32_t cp) const;

    size_t size() const { return m_forms.size(); }

private:
    std::unordered_map<char32_t, char32_t> m_forms;
    std::unordered_map<char32_t, std::vector<char32_t>> m_open;
};

struct Poem;
// The variants of the poems' texts that have several candidate forms and no decision, each with its
// candidates ("爲(为 伪)"), separated by spaces; empty when every one is decided.
std::string UndecidedVariants(const std::vector<Poem>& poems, const VariantForms& forms);

} // namespace refdb
