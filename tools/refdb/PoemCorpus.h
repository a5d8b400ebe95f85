#pragma once
// The poems of the poetry mode, chosen from the chinese-poetry package and turned into simplified text.
#include "core/db/PoemDynasties.h"
#include "tools/refdb/OpenccData.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace refdb {

struct Poem {
    std::string dynasty; // one of kPoemDynasties
    std::string poet;
    std::string title;
    std::string text;    // lines joined with CR LF
    std::string source;  // the collection it was taken from (诗经, 楚辞, 全唐诗 …)
    double popularity = 0; // the package's popularity rank (smallest hit count), 0 when it has none
};

// The dynasty texts that the poetry window offers (besides "全部").
extern const std::vector<std::string>& kPoemDynasties;

struct PoemSelectionStats {
    std::map<std::string, int> perDynasty;
    std::map<std::string, int> perSource;
    int rankedCandidates = 0; // ranked poems that passed the filters
    int duplicates = 0;       // poems left out as the same text as an earlier one
};

struct PoemTargets {
    int rankedShi = 60000; // 全唐诗 and 全宋诗 taken together, the best ranked first
    int songCi = -1;       // 全宋词 besides 宋词三百首; -1 takes every usable lyric
    int yuan = 940;
};

// Chooses the poems from the package folder (…/node_modules/chinese-poetry). The choice is fixed by the
// data: the anthologies whole (诗经, 楚辞, 曹操, the 先秦, 汉, 魏晋, 南北朝 and 明 pieces of 古文观止,
// 唐诗三百首, 花间集, 南唐二主词, 宋词三百首, 纳兰性德), the lyrics of 全宋词, then the poems of 全唐诗
// and 全宋诗 together in the order of their popularity rank (the smallest of the five search-engine hit
// counts that the package records for "poet + title"; ties in file order, 唐 first), then the short
// lyric pieces of named authors of 元曲 in file order. Empty when the package is missing.
std::vector<Poem> SelectPoems(const std::filesystem::path& packageDir, const OpenccData& opencc,
                              const PoemTargets& targets = {}, PoemSelectionStats* stats = nullptr);

class VariantForms;

// The poems with their variants in standard form (VariantForms), each poem once: a poem whose Chinese
// characters, so folded, are those of an earlier poem is left out, and so is a poem of the same poet and
// length that differs from an earlier one in at most one character in twenty (two in a short poem): the
// same poem in another edition (鼓吹曲辞 将进酒 after 将进酒). The counts of `stats` follow.
std::vector<Poem> FoldedDistinctPoems(std::vector<Poem> poems, const VariantForms& forms,
                                      PoemSelectionStats* stats = nullptr);

// The Chinese characters of a text in order, without punctuation or spaces.
std::string HanSequence(const std::string& text);

// The first clause of a poem: the text of its first line up to the first punctuation mark.
std::string FirstClause(const std::string& line);
// Runs of white space become one space; leading and trailing space goes.
std::string CollapseSpaces(const std::string& text);

} // namespace refdb
