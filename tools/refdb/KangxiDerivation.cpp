#include "tools/refdb/KangxiDerivation.h"

#include "core/text/Utf8.h"

#include <algorithm>

namespace refdb {

namespace {

char32_t SingleCodePoint(const std::string& text) {
    size_t pos = 0;
    const char32_t cp = seldora::DecodeUtf8(text, pos);
    return pos == text.size() ? cp : seldora::kInvalidCodePoint;
}

} // namespace

KangxiDerivation::KangxiDerivation(const UnihanData& unihan, const CharacterCandidates& simplifiedToTraditional,
                                   const RadicalTable& radicals)
    : m_unihan(unihan), m_s2t(simplifiedToTraditional), m_radicals(radicals) {
    // A side form is named by its shape, sometimes with a position tag (阝左, 王旁): the shape is the first
    // character, and its written strokes are its own count.
    for (int n = 1; n <= 214; ++n)
        for (const auto& side : radicals.byNumber(n).sideForms) {
            size_t pos = 0;
            const UnihanEntry* e = unihan.find(seldora::DecodeUtf8(side, pos));
            if (const int strokes = e ? ParseStrokeCount(e->totalStrokes) : 0; strokes > 0)
                m_sideFormStrokes[n].insert(strokes);
        }
}

std::string KangxiDerivation::countedForm(const std::string& character) const {
    if (auto it = m_surnameForms.find(character); it != m_surnameForms.end()) return it->second;
    if (auto it = m_decidedForms.find(character); it != m_decidedForms.end()) return it->second;
    if (auto it = m_s2t.find(character); it != m_s2t.end() && !it->second.empty()) return it->second.front();
    return character;
}

bool KangxiDerivation::undecided(const std::string& character) const {
    auto it = m_s2t.find(character);
    return it != m_s2t.end() && it->second.size() > 1 && !m_surnameForms.count(character) &&
           !m_decidedForms.count(character);
}

KangxiCount KangxiDerivation::count(const std::string& character) const {
    KangxiCount result = derive(character);
    if (auto it = m_fixed.find(character); it != m_fixed.end()) {
        result.fixed = true;
        // A fixed point that the derivation confirms keeps the derivation as its explanation.
        if (result.count != it->second) {
            result.fixedOver = result.count;
            result.count = it->second;
            result.source = KangxiCount::Source::Fixed;
        }
    }
    return result;
}

// The written check. The Adobe-Japan1 glyph data say with how many strokes the radical is drawn in the
// character; where that glyph is the character's own, its radical is drawn in one of its side forms and
// its strokes add up to the written count, the part outside the radical is the written count less the
// side form, and the count is that part plus the full radical (璐: 17 written, 王旁 4, so 13 + 玉 5).
int KangxiDerivation::sideFormCount(const UnihanEntry& entry, int radical, int residual, int written) const {
    auto sides = m_sideFormStrokes.find(radical);
    // A character that is its radical (王, 考 as 老) has no part outside it to check.
    if (sides == m_sideFormStrokes.end() || residual <= 0 || written <= 0) return 0;
    int best = 0;
    for (const auto& g : ParseGlyphRadicalStrokes(entry.rsAdobe)) {
        if (!g.sameGlyph || g.radical != radical || g.radicalStrokes + g.residual != written) continue;
        if (!sides->second.count(g.radicalStrokes)) continue;
        best = std::max(best, written - g.radicalStrokes + m_radicals.byNumber(radical).strokes);
    }
    return best;
}

// The count of a form with a Kangxi radical is the largest of three figures: the full radical plus the
// residual of kRSKangXi; the written strokes of the form (a count never lies below them: the full
// radical only adds strokes); and the written check above. The residual field counts a lighter variant
// for a few dozen characters (斌 as 文 + 7, 露 as 雨 + 12), and the larger figures catch exactly those.
KangxiCount KangxiDerivation::derive(const std::string& character) const {
    KangxiCount result;
    result.form = countedForm(character);
    result.surnameForm = m_surnameForms.count(character) > 0;
    result.formSource = result.surnameForm                 ? KangxiCount::FormSource::Surname
                        : m_decidedForms.count(character)  ? KangxiCount::FormSource::Decided
                        : result.form != character         ? KangxiCount::FormSource::Converter
                                                           : KangxiCount::FormSource::Itself;
    measure(result);
    return result;
}

KangxiCount KangxiDerivation::surnameCount(const std::string& character) const {
    return m_surnameForms.count(character) ? derive(character) : count(character);
}

bool KangxiDerivation::heavierThanForm(const std::string& character) const {
    const KangxiCount counted = derive(character);
    if (counted.formSource != KangxiCount::FormSource::Converter) return false;
    KangxiCount itself;
    itself.form = character;
    measure(itself);
    return itself.count > counted.count;
}

void KangxiDerivation::measure(KangxiCount& result) const {
    const UnihanEntry* entry = m_unihan.find(SingleCodePoint(result.form));
    if (!entry) return;
    const int written = ParseStrokeCount(entry->totalStrokes);
    // kRSUnicode stands in for the few characters without a Kangxi position, unless it names a
    // simplified radical, whose strokes would not be the Kangxi ones.
    auto rs = ParseRadicalStrokes(entry->rsKangXi);
    if (!rs) {
        rs = ParseRadicalStrokes(entry->rsUnicode);
        if (rs && rs->simplifiedRadical) rs.reset();
    }
    if (rs) {
        const int full = m_radicals.byNumber(rs->radical).strokes;
        result.byField = full + rs->residual;
        result.written = written;
        result.bySideForm = sideFormCount(*entry, rs->radical, rs->residual, written);
        const int count = std::max({result.byField, written, result.bySideForm});
        if (count > 0) {
            result.count = count;
            result.source = KangxiCount::Source::Radical;
            result.radical = rs->radical;
            // A character that is its own radical keeps the residual of the field (王: -1).
            result.residual = count == result.byField ? rs->residual : count - full;
            return;
        }
    }
    if (written > 0) {
        result.count = written;
        result.source = KangxiCount::Source::Plain;
    }
}

std::string UndecidedGb2312Forms(const UnihanData& unihan, const KangxiDerivation& derivation) {
    std::string open;
    for (const auto& [cp, entry] : unihan.entries())
        if (entry.gb0 && derivation.undecided(seldora::EncodeUtf8(cp))) open += seldora::EncodeUtf8(cp);
    return open;
}

std::string HeavierUndecidedForms(const UnihanData& unihan, const KangxiDerivation& derivation) {
    std::string open;
    for (const auto& [cp, entry] : unihan.entries())
        if ((entry.gb0 || entry.tgh) && derivation.heavierThanForm(seldora::EncodeUtf8(cp)))
            open += seldora::EncodeUtf8(cp);
    return open;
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
