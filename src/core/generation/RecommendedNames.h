#pragma once
// 为我推荐: every name the high-score mode could draw for a profile, ranked by its recommendation, the best
// with their reasons.
#include "core/generation/GenerationRun.h"
#include "core/generation/Recommendation.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace seldora {

class NameDatabase;
class NumerologyTables;

struct RecommendedName {
    std::string fullName;
    int score = 0;
    Recommendation recommendation;
};

struct RecommendedNames {
    std::string error;                 // why nothing could be ranked (the search's refusal)
    std::string surname;               // spaces removed
    size_t ranked = 0;                 // the names that reached the mode's score and passed the guard
    std::vector<RecommendedName> best; // the first `limit`, best first
};

// Every name the high-score mode could draw for `settings` (BestNameSearch at the mode's lowest score,
// with its wanted elements; the guard always on) ranked by recommendation for a baby whose chart favours
// `favourable`; equal points go to the better score, then to the order of the pool. The first `limit` are
// judged with their reasons. `tables` reads `database`.
RecommendedNames RecommendNames(NameDatabase& database, const NumerologyTables& tables, GenerationSettings settings,
                                std::string_view favourable, size_t limit);

// The recommendation of one name (`fullName`: `surname`, then one to three characters) for a baby whose chart
// favours `favourable`, with its reasons. `tables` reads `database`.
Recommendation RecommendName(NameDatabase& database, const NumerologyTables& tables, std::string_view fullName,
                             const std::string& surname, std::string_view favourable);

// The characters a ranking for `settings` may put in a given name: its pool's and the fixed text's.
std::vector<std::string> GivenNameCharacters(const GenerationSettings& settings);

} // namespace seldora
