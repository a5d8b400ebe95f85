#include "core/generation/RecommendWeights.h"

#include "core/app/EmbeddedData.h"
#include "core/text/TableLines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <utility>

namespace seldora {

RecommendWeights RecommendWeights::Parse(std::string_view table, std::vector<std::string>* problems) {
    RecommendWeights w;
    const std::vector<std::pair<std::string_view, double*>> slots = {
        {"grid", &w.grid},
        {"grid.floor", &w.gridFloor},
        {"favourable", &w.favourable},
        {"common", &w.common},
        {"common.level2", &w.level2},
        {"common.level3", &w.level3},
        {"common.outside", &w.outside},
        {"sound.third", &w.soundThird},
        {"sound.varied", &w.soundVaried},
        {"sound.distinct", &w.soundDistinct},
        {"sound.pattern", &w.soundPattern},
        {"writing", &w.writing},
        {"writing.easy", &w.writingEasy},
        {"writing.hard", &w.writingHard},
        {"source", &w.source},
        {"source.poems", &w.sourcePoems},
    };
    auto problem = [&](const std::string& what) {
        if (problems) problems->push_back("weights " + what);
    };
    std::map<std::string_view, int> seen;
    ForEachLine(table, [&](int number, std::string_view line) {
        const std::string where = "line " + std::to_string(number) + ": ";
        const auto fields = Split(line, '\t');
        if (fields.size() != 3 || fields[2].empty()) return problem(where + std::string(line));
        auto slot = std::find_if(slots.begin(), slots.end(), [&](const auto& s) { return s.first == fields[0]; });
        if (slot == slots.end()) return problem(where + "unknown key " + std::string(fields[0]));
        double value = 0;
        const auto [end, ec] = std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), value);
        if (ec != std::errc() || end != fields[1].data() + fields[1].size() || value < 0)
            return problem(where + "value " + std::string(fields[1]));
        if (seen[slot->first]++) return problem(where + "twice: " + std::string(fields[0]));
        *slot->second = value;
    });
    for (const auto& [key, slot] : slots)
        if (!seen.count(key)) problem("missing: " + std::string(key));
    w.sound = w.soundThird + w.soundVaried + w.soundDistinct + w.soundPattern;
    if (std::abs(w.grid + w.favourable + w.common + w.sound + w.writing + w.source - 100) > 1e-9)
        problem("the parts do not add up to 100");
    for (double share : {w.level2, w.level3, w.outside})
        if (share > 1) problem("a share above 1");
    if (!(w.level2 >= w.level3 && w.level3 >= w.outside)) problem("a rarer level is worth more");
    if (w.gridFloor >= 100) problem("grid.floor not below 100");
    if (w.writingHard <= w.writingEasy) problem("writing.hard not above writing.easy");
    if (w.sourcePoems < 1 || w.sourcePoems != std::floor(w.sourcePoems)) problem("source.poems not a count of poems");
    return w;
}

const RecommendWeights& RecommendWeights::Shipped() {
    static const RecommendWeights weights = Parse(EmbeddedRecommendWeights());
    return weights;
}

} // namespace seldora
