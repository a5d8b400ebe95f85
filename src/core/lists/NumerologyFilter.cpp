#include "core/lists/NumerologyFilter.h"

#include "core/generation/AttributeTexts.h"
#include "core/numerology/NumberElement.h"

#include <array>
#include <optional>
#include <set>

namespace seldora {

namespace {

// The five grids of a stored grid text "天,人,地,外,总"; a missing or unreadable one is nullopt.
std::array<std::optional<int>, 5> StoredGrids(std::string_view text) {
    std::array<std::optional<int>, 5> grids;
    size_t at = 0;
    for (auto& grid : grids) {
        if (at > text.size()) break;
        const size_t comma = text.find(',', at);
        const std::string_view part =
            text.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at);
        grid = WholeNumber(part);
        if (comma == std::string_view::npos) break;
        at = comma + 1;
    }
    return grids;
}

bool Accepted(const std::optional<int>& grid, const std::set<int>& list) { return grid && list.count(*grid); }

// The conditions read once for a run.
struct AcceptedGrids {
    ElementOptions elements;
    std::set<int> person, earth, outer, total;
    std::set<std::string> talents;

    explicit AcceptedGrids(const NumerologyFilterConditions& c)
        : elements(c.elements), person(NumbersOfList(c.person)), earth(NumbersOfList(c.earth)),
          outer(NumbersOfList(c.outer)), total(NumbersOfList(c.total)), talents(TitlesOfList(c.talents)) {}
};

// Whether a stored name passes: elements, the four grids, the three talents, the score.
bool PassesNumerologyFilter(const NameRecord& r, const AcceptedGrids& a) {
    if (!a.elements.passes(r.elements, AllElementsRule::Any)) return false;
    const auto g = StoredGrids(r.grids);
    if (!Accepted(g[1], a.person) || !Accepted(g[2], a.earth) || !Accepted(g[3], a.outer) ||
        !Accepted(g[4], a.total))
        return false;
    FiveGrids grids;
    grids.valid = g[0] && g[1] && g[2];
    grids.heaven = g[0].value_or(0);
    grids.person = g[1].value_or(0);
    grids.earth = g[2].value_or(0);
    if (!a.talents.count(ThreeTalentsTitle(grids))) return false;
    return r.score >= kNumerologyMinimumScore;
}

} // namespace

std::string NumerologyFilterProblem(const NumerologyFilterConditions& c) {
    const std::pair<const char*, const std::string*> grids[] = {
        {"人格", &c.person}, {"地格", &c.earth}, {"外格", &c.outer}, {"总格", &c.total}};
    for (const auto& [label, list] : grids)
        if (const auto invalid = FirstInvalidNumber(*list))
            return std::string(label) + "须为以逗号分隔的 1 到 81 之间的数字，不认识：" + *invalid;
    if (const auto invalid = FirstInvalidTalent(c.talents))
        return "三才须为以逗号分隔的三才（如 木火土），不认识：" + *invalid;
    return "";
}

FilterRun NumerologyFilterRun(NameDatabase& database, const std::string& surname,
                              const NumerologyFilterConditions& conditions) {
    return FilterRun(database, StoredNamesQuery{surname, std::nullopt, std::nullopt},
                     [accepted = AcceptedGrids(conditions)](const NameRecord& r) {
                         return PassesNumerologyFilter(r, accepted);
                     });
}

std::vector<NameRecord> RunNumerologyFilter(NameDatabase& database, const std::string& surname,
                                            const NumerologyFilterConditions& conditions) {
    return NumerologyFilterRun(database, surname, conditions).runAll();
}

std::string ExaminedCounterText(int examined) {
    const std::string padded = "0000" + std::to_string(examined);
    return padded.substr(padded.size() - 4);
}

std::string NumerologyFilterCaption(const std::string& surname) {
    return "数理筛选     （姓氏<" + surname + ">属性为<" + ElementText(surname) + ">）";
}

} // namespace seldora
