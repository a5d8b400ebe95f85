#pragma once
// The weights of the recommendation (data/recommend/weights.tsv): what each part of a name's 推荐度 is
// worth and how it hands out its points.
#include <string>
#include <string_view>
#include <vector>

namespace seldora {

struct RecommendWeights {
    // The parts' points; together 100. `sound` is the sum of its four rows.
    double grid = 0, favourable = 0, common = 0, sound = 0, writing = 0, source = 0;
    double gridFloor = 0;                                  // the score that earns nothing of `grid`
    double level2 = 0, level3 = 0, outside = 0;            // shares of a common character's worth
    double soundThird = 0, soundVaried = 0, soundDistinct = 0, soundPattern = 0; // what each fault of sound costs
    double writingEasy = 0, writingHard = 0;               // average written strokes: all points, none
    double sourcePoems = 0; // how many poems must hold the characters side by side

    // Reads the table (key, value, why; "#" starts a comment line). A line that is not three fields with a
    // known key, a number and a reason, a key given twice or missing, or values that do not fit together
    // (parts not adding up to 100, a share above 1 or a rarer level worth more, hard writing not above
    // easy, fewer than one poem) is reported in `problems` ("weights line 3: …").
    static RecommendWeights Parse(std::string_view table, std::vector<std::string>* problems = nullptr);
    // The table the program carries.
    static const RecommendWeights& Shipped();
};

} // namespace seldora
