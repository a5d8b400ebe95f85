#include "tools/refdb/BuildReport.h"

#include <cstdio>
#include <map>
#include <sstream>

namespace refdb {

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
    r << "\nElements: " << withElement << " characters, " << sources.curated.size() << " curated entries\n";
    for (const auto& [basis, n] : elementBasis) r << "  " << basis << ": " << n << "\n";
    r << "  GB 2312 by basis:";
    for (const auto& [basis, n] : gbElementBasis) r << " " << basis << " " << n;
    r << "\n\nTables: 字典 " << content.dictionary.size() << ", 诗词 " << content.poems.size() << ", 姓氏起源 "
      << content.surnames.size() << ", N81 " << content.n81.size() << ", SC " << content.sc.size() << "\n";
    r << "Image: " << imageBytes << " bytes\n\nPoems per dynasty\n";
    for (const auto& [dynasty, n] : poems.perDynasty) r << "  " << dynasty << ": " << n << "\n";
    r << "Poems per source\n";
    for (const auto& [source, n] : poems.perSource) r << "  " << source << ": " << n << "\n";
    return r.str();
}

} // namespace refdb
