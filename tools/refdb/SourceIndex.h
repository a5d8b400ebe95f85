#pragma once
// The verse index of the classical sources of names: where each character stands in the poems, so that
// the verses holding a name's characters are found without reading the poems.
#include "tools/refdb/PoemCorpus.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace refdb {

struct SourceIndex {
    // The poems' 1-based row numbers in source ranking: 诗经, 楚辞, the poems the package ranks (the most
    // popular first), then the rest, each group in table order.
    std::vector<int64_t> poemOrder;
    // Character → its places (VersePlace), ascending, encoded with EncodeVersePlaces.
    std::map<std::string, std::string> places;
};

// The index of `poems` (in table order); only Chinese characters are indexed.
SourceIndex BuildSourceIndex(const std::vector<Poem>& poems);

} // namespace refdb
