// The weights of the recommendation: the shipped table holds together, and a table that does not is told
// line by line.
#include "core/app/EmbeddedData.h"
#include "core/generation/RecommendWeights.h"

#include <gtest/gtest.h>

using namespace seldora;

namespace {

std::vector<std::string> ProblemsOf(const std::string& table) {
    std::vector<std::string> problems;
    RecommendWeights::Parse(table, &problems);
    return problems;
}

std::string Shipped() { return std::string(EmbeddedRecommendWeights()); }

// The shipped table with one row's line replaced (or left out when `line` is empty).
std::string WithRow(const std::string& key, const std::string& line) {
    const std::string table = Shipped();
    const size_t at = table.find("\n" + key + "\t") + 1;
    const size_t end = table.find('\n', at);
    return table.substr(0, at) + line + (line.empty() ? "" : "\n") + table.substr(end + 1);
}

} // namespace

TEST(RecommendWeights, TheShippedTableHoldsTogether) {
    EXPECT_EQ(ProblemsOf(Shipped()), std::vector<std::string>());
    const RecommendWeights& w = RecommendWeights::Shipped();
    EXPECT_DOUBLE_EQ(w.grid + w.favourable + w.common + w.sound + w.writing + w.source, 100);
    for (double part : {w.grid, w.favourable, w.common, w.sound, w.writing, w.source}) EXPECT_GT(part, 0);
    // A common character is worth more than a rarer one, and two third tones in a row cost more than any
    // other fault of sound: the best names never have them.
    EXPECT_GT(1.0, w.level2);
    EXPECT_GT(w.level2, w.level3);
    EXPECT_GE(w.level3, w.outside);
    EXPECT_GT(w.soundThird, std::max({w.soundVaried, w.soundDistinct, w.soundPattern}));
    EXPECT_LT(w.gridFloor, 81) << "every name the high-score mode keeps earns some of the grid part";
    EXPECT_LT(w.writingEasy, w.writingHard);
    // Every row has its reason.
    size_t rows = 0;
    for (size_t at = 0; at < Shipped().size();) {
        const size_t end = Shipped().find('\n', at);
        const std::string line = Shipped().substr(at, end - at);
        at = end == std::string::npos ? Shipped().size() : end + 1;
        if (line.empty() || line[0] == '#') continue;
        ++rows;
        EXPECT_GT(line.rfind('\t'), line.find('\t')) << line;
        EXPECT_GT(line.size() - line.rfind('\t'), 12u) << "a reason, not a word: " << line;
    }
    EXPECT_EQ(rows, 16u);
    EXPECT_GE(w.sourcePoems, 2) << "one poem alone is mostly two words that meet";
}

TEST(RecommendWeights, ABrokenTableIsToldWhereItBreaks) {
    struct Case {
        std::string table;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {WithRow("source", ""), "weights missing: source"},
        {WithRow("source", "source\t5"), "weights line"},
        {WithRow("source", "source\tfive\t出处"), "value five"},
        {WithRow("source", "source\t-5\t出处"), "value -5"},
        {WithRow("source", "source\t6\t出处"), "weights the parts do not add up to 100"},
        {WithRow("sound.pattern", "sound.pattern\t3\t平仄"), "weights the parts do not add up to 100"},
        {WithRow("source.poems", "source.poems\t0.5\t诗"), "weights source.poems not a count of poems"},
        {WithRow("common.level2", "common.level2\t1.5\t二级字"), "weights a share above 1"},
        {WithRow("common.level3", "common.level3\t0.9\t三级字"), "weights a rarer level is worth more"},
        {WithRow("writing.hard", "writing.hard\t8\t难写"), "weights writing.hard not above writing.easy"},
        {Shipped() + "source\t5\t出处\n", "twice: source"},
        {Shipped() + "rhyme\t5\t押韵\n", "unknown key rhyme"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> problems = ProblemsOf(c.table);
        ASSERT_FALSE(problems.empty()) << c.problem;
        bool found = false;
        for (const std::string& p : problems) found = found || p.find(c.problem) != std::string::npos;
        EXPECT_TRUE(found) << c.problem << " among " << ::testing::PrintToString(problems);
    }
}
