#include "tools/refdb/SourceIndex.h"

#include "core/text/PoemLines.h"
#include "core/text/Utf8.h"
#include "core/text/VersePlace.h"

#include <algorithm>
#include <numeric>

namespace refdb {

namespace {

int SourceGroup(const Poem& p) {
    if (p.source == "诗经") return 0;
    if (p.source == "楚辞") return 1;
    return p.popularity > 0 ? 2 : 3;
}

} // namespace

SourceIndex BuildSourceIndex(const std::vector<Poem>& poems) {
    std::vector<size_t> order(poems.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&poems](size_t a, size_t b) {
        const int ga = SourceGroup(poems[a]), gb = SourceGroup(poems[b]);
        if (ga != gb) return ga < gb;
        return ga == 2 && poems[a].popularity > poems[b].popularity;
    });
    SourceIndex index;
    std::map<std::string, std::vector<uint32_t>> places;
    for (size_t rank = 0; rank < order.size(); ++rank) {
        index.poemOrder.push_back(static_cast<int64_t>(order[rank] + 1));
        const auto clauses = seldora::PoemClauses(poems[order[rank]].text);
        for (size_t clause = 0; clause < clauses.size(); ++clause) {
            uint32_t at = 0;
            seldora::ForEachCodePoint(clauses[clause], [&](char32_t cp) {
                const seldora::VersePlace place{static_cast<uint32_t>(rank), static_cast<uint32_t>(clause), at++};
                if (seldora::IsHanCodePoint(cp) && seldora::FitsVersePlace(place))
                    places[seldora::EncodeUtf8(cp)].push_back(seldora::PackVersePlace(place));
            });
        }
    }
    // The places were made in ranking order, so every list is already ascending.
    for (auto& [character, list] : places) index.places[character] = seldora::EncodeVersePlaces(list);
    return index;
}

} // namespace refdb
