#include "tools/refdb/KangxiDerivation.h"

#include "core/text/Utf8.h"

namespace refdb {

namespace {

char32_t SingleCodePoint(const std::string& text) {
    size_t pos = 0;
    const char32_t cp = seldora::DecodeUtf8(text, pos);
    return pos == text.size() ? cp : seldora::kInvalidCodePoint;
}

} // namespace

std::string KangxiDerivation::countedForm(const std::string& character) const {
    if (auto it = m_surnameForms.find(character); it != m_surnameForms.end()) return it->second;
    if (auto it = m_s2t.find(character); it != m_s2t.end() && !it->second.empty()) return it->second.front();
    return character;
}

KangxiCount KangxiDerivation::count(const std::string& character) const {
    KangxiCount result = derive(character);
    if (auto it = m_fixed.find(character); it != m_fixed.end()) {
        result.fixed = true;
        // A fixed point that the derivation confirms keeps the derivation as its explanation.
        if (result.count != it->second) {
            result = KangxiCount{};
            result.count = it->second;
            result.source = KangxiCount::Source::Fixed;
            result.form = character;
            result.fixed = true;
        }
    }
    return result;
}

KangxiCount KangxiDerivation::derive(const std::string& character) const {
    KangxiCount result;
    result.form = countedForm(character);
    result.surnameForm = m_surnameForms.count(character) > 0;
    const UnihanEntry* entry = m_unihan.find(SingleCodePoint(result.form));
    if (!entry) return result;
    // kRSUnicode stands in for the few characters without a Kangxi position, unless it names a
    // simplified radical, whose strokes would not be the Kangxi ones.
    auto rs = ParseRadicalStrokes(entry->rsKangXi);
    if (!rs) {
        rs = ParseRadicalStrokes(entry->rsUnicode);
        if (rs && rs->simplifiedRadical) rs.reset();
    }
    if (rs) {
        const int count = m_radicals.byNumber(rs->radical).strokes + rs->residual;
        if (count > 0) {
            result.count = count;
            result.source = KangxiCount::Source::Radical;
            result.radical = rs->radical;
            result.residual = rs->residual;
            return result;
        }
    }
    if (const int plain = ParseStrokeCount(entry->totalStrokes); plain > 0) {
        result.count = plain;
        result.source = KangxiCount::Source::Plain;
    }
    return result;
}

std::map<std::string, int> CountsFromRows(const std::vector<TableRow>& rows) {
    std::map<std::string, int> out;
    for (const auto& row : rows) {
        const int n = std::atoi(Field(row, 1).c_str());
        if (!Field(row, 0).empty() && n > 0) out[row[0]] = n;
    }
    return out;
}

std::map<std::string, std::string> PairsFromRows(const std::vector<TableRow>& rows) {
    std::map<std::string, std::string> out;
    for (const auto& row : rows)
        if (!Field(row, 0).empty() && !Field(row, 1).empty()) out[row[0]] = row[1];
    return out;
}

} // namespace refdb
