#include "tools/refdb/CharFacts.h"

#include "core/text/Utf8.h"

namespace refdb {

namespace {

std::vector<std::string> TraditionalForms(const CharSources& s, const std::string& ch, const UnihanEntry& e) {
    std::vector<std::string> forms;
    const auto& s2t = s.opencc->simplifiedToTraditional();
    if (auto it = s2t.find(ch); it != s2t.end()) forms = it->second;
    else
        for (char32_t cp : ParseCodePoints(e.traditionalVariant)) forms.push_back(seldora::EncodeUtf8(cp));
    // Nothing to tell when the only form is the character itself.
    if (forms.size() == 1 && forms.front() == ch) forms.clear();
    return forms;
}

std::string SimplifiedForm(const CharSources& s, const std::string& ch, const UnihanEntry& e) {
    const auto& t2s = s.opencc->traditionalToSimplified();
    std::string form;
    if (auto it = t2s.find(ch); it != t2s.end() && !it->second.empty()) form = it->second.front();
    else if (auto cps = ParseCodePoints(e.simplifiedVariant); !cps.empty()) form = seldora::EncodeUtf8(cps.front());
    return form == ch ? std::string{} : form;
}

} // namespace

bool InCoveredBlocks(char32_t cp) { return (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF); }

std::map<char32_t, CharFact> BuildCharFacts(const CharSources& s) {
    std::map<char32_t, CharFact> facts;
    for (const auto& [cp, entry] : s.unihan->entries()) {
        if ((!InCoveredBlocks(cp) && !entry.tgh) || entry.totalStrokes.empty()) continue;
        CharFact f;
        f.codePoint = cp;
        f.character = seldora::EncodeUtf8(cp);
        f.plainStrokes = ParseStrokeCount(entry.totalStrokes);
        f.kangxi = s.kangxi->count(f.character);
        if (const int asSurname = s.kangxi->surnameCount(f.character).count; asSurname != f.kangxi.count)
            f.surnameKangxi = asSurname;
        auto rowOf = [&](const std::map<std::string, std::string>& table) {
            auto it = table.find(f.character);
            return it == table.end() ? std::string{} : it->second;
        };
        const FirstReading first = ChooseFirstReading(entry, rowOf(s.nameReadings), rowOf(s.standardReadings));
        f.readings = OrderedReadings(entry, first.reading);
        f.readingSource = first.source;
        f.traditional = TraditionalForms(s, f.character, entry);
        f.simplified = SimplifiedForm(s, f.character, entry);
        if (auto rs = ParseRadicalStrokes(entry.rsUnicode)) {
            f.radical = rs->radical;
            f.simplifiedRadical = rs->simplifiedRadical;
            f.residual = rs->residual;
        }
        if (auto it = s.wubi.find(f.character); it != s.wubi.end()) f.wubi = it->second;
        f.gb2312 = entry.gb0;
        f.gb12345 = entry.gb1;
        f.tgh = entry.tgh;
        f.tghNumber = entry.tghNumber;
        facts.emplace(cp, std::move(f));
    }

    // Elements: curated first, then the rules for the rest of the two GB sets. A traditional character
    // shares the element of its simplified form, so both spellings of a name agree.
    auto ruleFor = [&](const CharFact& f) {
        return RuleElement(*s.radicals, f.radical, f.simplifiedRadical,
                           f.readings.empty() ? std::string{} : Toneless(f.readings.front()));
    };
    for (auto& [cp, f] : facts) {
        auto it = s.curated.find(f.character);
        if (it == s.curated.end()) continue;
        f.element = it->second;
        if (!f.element.note.empty()) continue;
        if (f.element.basis == "形")
            f.element.note = RadicalNote(*s.radicals, f.radical, f.simplifiedRadical, f.element.element);
        else if (f.element.basis == "音" && !f.readings.empty())
            f.element.note = InitialNote(Toneless(f.readings.front()), f.element.element);
    }
    for (auto& [cp, f] : facts)
        if (f.element.element.empty() && (f.gb2312 || f.tgh)) f.element = ruleFor(f);
    for (auto& [cp, f] : facts) {
        if (!f.element.element.empty() || f.simplified.empty() || !f.gb12345) continue;
        size_t pos = 0;
        auto it = facts.find(seldora::DecodeUtf8(f.simplified, pos));
        if (it == facts.end() || it->second.element.element.empty()) continue;
        const ElementDecision& simple = it->second.element;
        f.element = simple;
        f.element.basis = "同";
        f.element.note = "同简体字“" + f.simplified + "”，" + simple.explanation();
        f.element.curated = false;
    }
    for (auto& [cp, f] : facts)
        if (f.element.element.empty() && f.gb12345) f.element = ruleFor(f);
    return facts;
}

std::string UndecidedStandardReadings(const std::map<char32_t, CharFact>& facts) {
    std::string open;
    for (const auto& [cp, f] : facts)
        if (f.readingSource == FirstReading::Source::Undecided) open += f.character;
    return open;
}

} // namespace refdb
