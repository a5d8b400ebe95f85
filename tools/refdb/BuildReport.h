#pragma once
// A plain-text account of what refdb built: the sizes of the stroke lists, where the element of each
// character came from, the poems per dynasty. Written beside the outputs for review.
#include "tools/refdb/CharFacts.h"
#include "tools/refdb/ImageBuilder.h"
#include "tools/refdb/PoemCorpus.h"

#include <string>

namespace refdb {

std::string BuildReport(const std::map<char32_t, CharFact>& facts, const CharSources& sources,
                        const ImageContent& content, const PoemSelectionStats& poems, size_t imageBytes,
                        double seconds);

} // namespace refdb
