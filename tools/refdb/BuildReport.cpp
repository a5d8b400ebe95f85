#include "tools/refdb/BuildReport.h"

#include <cstdio>
#include <map>
#include <sstream>

namespace refdb {

namespace {

bool InScope(const CharFact& f, const CharSources& sources) {
    return f.gb2312 || f.tgh || sources.curated.count(f.character) > 0;
}

std::string Decision(const KangxiCount& k) {
    if (k.fixedOver > 0) return "fixed point over the derived " + std::to_string(k.fixedOver);
    if (k.count == k.byField) return "the residual field stands";
    if (k.count == k.bySideForm && k.bySideForm > k.written)
        return "written with a side form: written strokes less the side form plus the full radical";
    return "the residual field counts fewer strokes than the form is written with: written strokes";
}

void KangxiDisagreements(std::ostringstream& r, const std::map<char32_t, CharFact>& facts,
                         const CharSources& sources) {
    r << "\nKangxi counts where the sources disagree (GB 2312, the general standard table, curated characters)\n"
         "  The count of a form is the largest of: its radical's full strokes plus the residual of kRSKangXi\n"
         "  (field); its written strokes, kTotalStrokes (written); where the Adobe-Japan1 glyph shows the radical\n"
         "  in a side form and adds up to the written strokes, the written strokes with that side form replaced\n"
         "  by the full radical (side form). A fixed point wins over all three.\n"
         "  character form: field / written / side form -> count (decision)\n";
    int gb = 0, all = 0;
    for (const auto& [cp, f] : facts) {
        const KangxiCount& k = f.kangxi;
        if (!k.disagreed() || !InScope(f, sources)) continue;
        ++all;
        gb += f.gb2312;
        r << "  " << f.character << " " << k.form << ": " << k.byField << " / " << k.written << " / "
          << (k.bySideForm ? std::to_string(k.bySideForm) : std::string("-")) << " -> " << k.count << " ("
          << Decision(k) << ")" << (f.gb2312 ? "" : " [not GB 2312]") << "\n";
    }
    r << "  " << all << " characters, " << gb << " of them in GB 2312\n";
}

// Every counted-form decision with its reason, the surnames that count otherwise than the same character in a
// given name, and every fixed point with the count the derivation gives.
void CountedForms(std::ostringstream& r, const std::map<char32_t, CharFact>& facts, const CharSources& sources) {
    r << "\nCounted forms decided by data/chars/counted-forms.tsv and the surname table\n"
         "  character -> counted form count (why)\n";
    int decided = 0, surnames = 0, fixed = 0;
    for (const auto& [cp, f] : facts) {
        const auto source = f.kangxi.formSource;
        if (source != KangxiCount::FormSource::Decided && source != KangxiCount::FormSource::Surname) continue;
        ++(source == KangxiCount::FormSource::Surname ? surnames : decided);
        auto why = sources.countedFormWhy.find(f.character);
        r << "  " << f.character << " -> " << f.kangxi.form << " " << f.kangxi.count << " ("
          << (source == KangxiCount::FormSource::Surname ? "surname form" : "decided")
          << (why == sources.countedFormWhy.end() ? std::string() : ": " + why->second) << ")"
          << (f.surnameKangxi ? " [as a surname " + std::to_string(f.surnameKangxi) + "]" : "") << "\n";
    }
    r << "  " << decided << " decided, " << surnames << " surname forms\n";
    r << "Fixed counts (a given name's count; a surname counts its surname form)\n ";
    for (const auto& [cp, f] : facts) {
        if (!f.kangxi.fixed) continue;
        r << " " << f.character << " " << f.kangxi.count;
        if (f.kangxi.fixedOver) r << " (derived " << f.kangxi.fixedOver << ")";
        if (++fixed % 8 == 0) r << "\n ";
    }
    r << "\n  " << fixed << " fixed counts\n";
}

// The first reading of every curated (pool) character beside the first reading of the standard dictionary
// of 2013 (kTGHZ2013); where they differ, the reason we keep ours.
void ReadingDifferences(std::ostringstream& r, const std::map<char32_t, CharFact>& facts,
                        const CharSources& sources) {
    r << "\nFirst readings of the curated characters that differ from the first reading of kTGHZ2013\n"
         "  character: ours / kTGHZ2013 (why we keep ours)\n";
    int compared = 0, differ = 0;
    for (const auto& [cp, f] : facts) {
        if (!sources.curated.count(f.character) || f.readings.empty()) continue;
        const UnihanEntry* e = sources.unihan->find(cp);
        const auto standard = e ? ParseReadings(e->tghz2013) : std::vector<std::string>{};
        if (standard.empty()) continue;
        ++compared;
        if (standard.front() == f.readings.front()) continue;
        ++differ;
        auto why = sources.nameReadingWhy.find(f.character);
        r << "  " << f.character << ": " << f.readings.front() << " / " << standard.front() << " ("
          << (why == sources.nameReadingWhy.end() || why->second.empty() ? "no reason recorded" : why->second)
          << ")\n";
    }
    r << "  " << differ << " of " << compared << " compared\n";
}

// Every first reading of the general standard table that is not kMandarin's first value as the standard
// dictionary of 2013 gives it, and every row of the name-reading table, with the reason.
void FirstReadingDecisions(std::ostringstream& r, const std::map<char32_t, CharFact>& facts,
                           const CharSources& sources) {
    using Source = FirstReading::Source;
    auto why = [](const std::map<std::string, std::string>& table, const std::string& c) {
        auto it = table.find(c);
        return it == table.end() || it->second.empty() ? std::string("no reason recorded") : it->second;
    };
    r << "\nFirst readings not taken from kMandarin (the general standard table, and every name reading)\n"
         "  character: kMandarin -> first reading [readings of kTGHZ2013] (why)\n";
    std::map<Source, int> counts;
    for (const auto& [cp, f] : facts) {
        if (f.readings.empty() || (f.readingSource != Source::Name && !f.tgh)) continue;
        if (f.readingSource == Source::Usual) continue;
        const UnihanEntry* e = sources.unihan->find(cp);
        if (!e) continue;
        ++counts[f.readingSource];
        std::string standard;
        for (const auto& reading : StandardReadings(*e)) standard += (standard.empty() ? "" : " ") + reading;
        const std::string reason =
            f.readingSource == Source::Name       ? "name reading: " + why(sources.nameReadingWhy, f.character)
            : f.readingSource == Source::Decided  ? "decided: " + why(sources.standardReadingWhy, f.character)
                                                  : std::string("the only reading of the standard dictionary");
        r << "  " << f.character << ": " << e->mandarin << " -> " << f.readings.front() << " [" << standard << "] ("
          << reason << ")\n";
    }
    r << "  " << counts[Source::OnlyStandard] << " by the standard dictionary's only reading, "
      << counts[Source::Decided] << " decided in data/pinyin/standard-readings.tsv, " << counts[Source::Name]
      << " name readings\n";
}

} // namespace

std::string BuildReport(const std::map<char32_t, CharFact>& facts, const CharSources& sources,
                        const ImageContent& content, const PoemSelectionStats& poems, size_t imageBytes,
                        double seconds) {
    std::ostringstream r;
    std::map<int, int> gbLists, allLists;
    std::map<std::string, int> kangxiSource, elementBasis, gbElementBasis;
    int gb = 0, gbWithReading = 0, withElement = 0, traditional = 0, withReading = 0, withWubi = 0;
    for (const auto& [cp, f] : facts) {
        if (f.kangxi.count > 0) ++allLists[f.kangxi.count];
        if (f.gb2312) {
            ++gb;
            if (f.kangxi.count > 0) ++gbLists[f.kangxi.count];
            if (!f.readings.empty()) ++gbWithReading;
            if (!f.element.element.empty()) ++gbElementBasis[f.element.basis];
        }
        const char* source = f.kangxi.source == KangxiCount::Source::Fixed     ? "fixed"
                             : f.kangxi.source == KangxiCount::Source::Radical ? "radical + residual"
                             : f.kangxi.source == KangxiCount::Source::Plain   ? "plain count of the form"
                                                                               : "none";
        ++kangxiSource[source];
        if (f.kangxi.surnameForm) ++kangxiSource["  of which surname form"];
        if (f.kangxi.fixed) ++kangxiSource["  fixed points (all sources)"];
        if (!f.element.element.empty()) {
            ++withElement;
            ++elementBasis[f.element.basis + (f.element.curated ? " (curated)" : "")];
        }
        if (!f.traditional.empty()) ++traditional;
        if (!f.readings.empty()) ++withReading;
        if (!f.wubi.empty()) ++withWubi;
    }
    r << "refdb report (" << seconds << " s)\n\n";
    r << "Characters with facts: " << facts.size() << " (GB 2312: " << gb << ", with a reading: " << gbWithReading
      << ")\n";
    r << "Readings: " << withReading << ", traditional forms: " << traditional << ", Wubi codes: " << withWubi << "\n\n";
    r << "Kangxi stroke lists (count: GB 2312 characters / all characters)\n";
    for (const auto& [count, n] : allLists)
        r << "  " << count << ": " << (gbLists.count(count) ? gbLists.at(count) : 0) << " / " << n << "\n";
    r << "Kangxi count source\n";
    for (const auto& [source, n] : kangxiSource) r << "  " << source << ": " << n << "\n";
    KangxiDisagreements(r, facts, sources);
    CountedForms(r, facts, sources);
    FirstReadingDecisions(r, facts, sources);
    ReadingDifferences(r, facts, sources);
    r << "\nElements: " << withElement << " characters, " << sources.curated.size() << " curated entries\n";
    for (const auto& [basis, n] : elementBasis) r << "  " << basis << ": " << n << "\n";
    r << "  GB 2312 by basis:";
    for (const auto& [basis, n] : gbElementBasis) r << " " << basis << " " << n;
    r << "\n\nTables: 字典 " << content.dictionary.size() << ", 诗词 " << content.poems.size() << ", 姓氏起源 "
      << content.surnames.size() << ", N81 " << content.n81.size() << ", SC " << content.sc.size() << "\n";
    r << "Image: " << imageBytes << " bytes\n\nPoems per dynasty\n";
    for (const auto& [dynasty, n] : poems.perDynasty) r << "  " << dynasty << ": " << n << "\n";
    r << "Poems left out as another edition of an earlier one: " << poems.duplicates << "\n";
    r << "Poems per source\n";
    for (const auto& [source, n] : poems.perSource) r << "  " << source << ": " << n << "\n";
    return r.str();
}

} // namespace refdb
