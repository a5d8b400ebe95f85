#include "tools/refdb/VariantForms.h"

#include "core/text/Utf8.h"
#include "tools/refdb/PoemCorpus.h"

#include <algorithm>

namespace refdb {

namespace {

bool Standard(const UnihanData& unihan, char32_t cp) {
    const UnihanEntry* e = unihan.find(cp);
    return e && e->tgh;
}

// OpenCC's simplified form of a character when that is a standard one, else 0.
char32_t StandardSimplified(const UnihanData& unihan, const OpenccData& opencc, char32_t cp) {
    const auto& t2s = opencc.traditionalToSimplified();
    auto it = t2s.find(seldora::EncodeUtf8(cp));
    if (it == t2s.end() || it->second.empty()) return 0;
    size_t pos = 0;
    const char32_t simplified = seldora::DecodeUtf8(it->second.front(), pos);
    return Standard(unihan, simplified) ? simplified : 0;
}

// The standard character a variant's counterpart stands for: itself, or its simplified form. A standard
// character that OpenCC still simplifies (甯 → 宁) gives that form, so that folded text stays simplified.
char32_t StandardOf(const UnihanData& unihan, const OpenccData& opencc, char32_t cp) {
    if (Standard(unihan, cp)) {
        const char32_t simplified = StandardSimplified(unihan, opencc, cp);
        return simplified ? simplified : cp;
    }
    if (const char32_t simplified = StandardSimplified(unihan, opencc, cp)) return simplified;
    if (const UnihanEntry* e = unihan.find(cp))
        for (char32_t s : ParseCodePoints(e->simplifiedVariant))
            if (Standard(unihan, s)) return s;
    return 0;
}

} // namespace

VariantForms::VariantForms(const UnihanData& unihan, const OpenccData& opencc,
                           const std::map<std::string, std::string>& decided) {
    for (const auto& [cp, entry] : unihan.entries()) {
        if (entry.tgh || (entry.semanticVariant.empty() && entry.zVariant.empty())) continue;
        std::vector<char32_t> found;
        for (const std::string* field : {&entry.zVariant, &entry.semanticVariant})
            for (char32_t v : ParseCodePoints(*field))
                if (const char32_t s = StandardOf(unihan, opencc, v);
                    s && std::find(found.begin(), found.end(), s) == found.end())
                    found.push_back(s);
        if (found.size() == 1) m_forms[cp] = found.front();
        else if (found.size() > 1) m_open[cp] = std::move(found);
    }
    for (const auto& [variant, standard] : decided) {
        size_t a = 0, b = 0;
        const char32_t from = seldora::DecodeUtf8(variant, a), to = seldora::DecodeUtf8(standard, b);
        m_forms[from] = to;
        m_open.erase(from);
    }
}

char32_t VariantForms::fold(char32_t cp) const {
    auto it = m_forms.find(cp);
    return it == m_forms.end() ? cp : it->second;
}

std::string VariantForms::foldText(const std::string& text) const {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t start = pos;
        const char32_t cp = seldora::DecodeUtf8(text, pos);
        auto it = m_forms.find(cp);
        if (it == m_forms.end()) out.append(text, start, pos - start);
        else out += seldora::EncodeUtf8(it->second);
    }
    return out;
}

std::set<char32_t> VariantForms::undecided(const std::string& text) const {
    std::set<char32_t> out;
    size_t pos = 0;
    while (pos < text.size()) {
        const char32_t cp = seldora::DecodeUtf8(text, pos);
        if (m_open.count(cp)) out.insert(cp);
    }
    return out;
}

const std::vector<char32_t>& VariantForms::candidates(char32_t cp) const {
    static const std::vector<char32_t> none;
    auto it = m_open.find(cp);
    return it == m_open.end() ? none : it->second;
}

std::string UndecidedVariants(const std::vector<Poem>& poems, const VariantForms& forms) {
    std::set<char32_t> open;
    for (const Poem& p : poems)
        for (char32_t cp : forms.undecided(p.text)) open.insert(cp);
    std::string out;
    for (char32_t cp : open) {
        if (!out.empty()) out += ' ';
        out += seldora::EncodeUtf8(cp) + "(";
        for (char32_t c : forms.candidates(cp)) out += seldora::EncodeUtf8(c);
        out += ")";
    }
    return out;
}

} // namespace refdb
