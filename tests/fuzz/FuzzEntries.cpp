#include "FuzzEntries.h"

#include <cstdio>
#include <cstdlib>

namespace seldora::fuzz {

const std::vector<FuzzEntry>& FuzzEntries() {
    static const std::vector<FuzzEntry> entries = {
        {"ini", FuzzIniFile},      {"blob", FuzzPackedBlob},
        {"gbk", FuzzGbk},          {"text", FuzzTextMeasures},
        {"cut", FuzzTextCut},      {"answers", FuzzOnlineAnswers},
        {"cli", FuzzCliInput},     {"chars", FuzzChineseCharacters},
        {"poem", FuzzPoemClauses},
    };
    return entries;
}

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

} // namespace seldora::fuzz
