#pragma once
// The name score: 100 less fixed penalties for the verdicts of four grids and of the three talents.
#include "core/numerology/FiveGrids.h"
#include "core/numerology/LuckLevel.h"

#include <string_view>

namespace seldora {

class NumerologyTables;

// The grids that cost points; 天格 is fixed by the family and costs nothing.
enum class ScoredGrid { Person, Earth, Total, Outer };

// Points a grid loses for its verdict.
int GridPenalty(ScoredGrid grid, LuckLevel level);
// Points the three-talent verdict costs: "平" 2, "凶" 8, anything else nothing.
int TalentsPenalty(std::string_view verdict);

// The score of grids whose configuration costs `talentsPenalty`; 100 for empty grids.
int ScoreOfGrids(const FiveGrids& grids, int talentsPenalty);

// The score of a full name with its surname, 54 to 100.
int NameScore(const NumerologyTables& tables, std::string_view fullName, std::string_view surname);

} // namespace seldora
