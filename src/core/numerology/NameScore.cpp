#include "core/numerology/NameScore.h"

#include "core/numerology/NumerologyTables.h"

#include <array>

namespace seldora {

namespace {

// Rows: person, earth, total, outer. Columns: None, 大吉, 吉, 半吉, 凶, 大凶.
constexpr std::array<std::array<int, 6>, 4> kGridPenalties = {{
    {0, 0, 0, 1, 6, 9},
    {0, 0, 0, 1, 5, 9},
    {0, 0, 0, 1, 11, 13},
    {0, 0, 0, 1, 3, 7},
}};

} // namespace

int GridPenalty(ScoredGrid grid, LuckLevel level) {
    return kGridPenalties[static_cast<size_t>(grid)][static_cast<size_t>(level)];
}

int TalentsPenalty(std::string_view verdict) {
    if (verdict == "平") return 2;
    if (verdict == "凶") return 8;
    return 0;
}

int ScoreOfGrids(const FiveGrids& grids, int talentsPenalty) {
    if (!grids.valid) return 100 - talentsPenalty;
    return 100 - talentsPenalty - GridPenalty(ScoredGrid::Person, LuckLevelOf(grids.person)) -
           GridPenalty(ScoredGrid::Earth, LuckLevelOf(grids.earth)) -
           GridPenalty(ScoredGrid::Total, LuckLevelOf(grids.total)) -
           GridPenalty(ScoredGrid::Outer, LuckLevelOf(grids.outer));
}

int NameScore(const NumerologyTables& tables, std::string_view fullName, std::string_view surname) {
    const FiveGrids grids = ComputeFiveGrids(fullName, surname);
    return ScoreOfGrids(grids, tables.talentsPenalty(grids));
}

} // namespace seldora
