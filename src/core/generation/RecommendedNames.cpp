/*
 * RecommendNames runs the high-score search with the guard forced on, and builds verse neighbours
 * over the pool's and fixed text's characters. It scores every name found with the fast `points`,
 * partially sorts only the top `limit`, and judges just those with full reasons. RecommendName
 * judges a single name, reading the verse index only for its given characters.
 */
#include "core/generation/RecommendedNames.h"

#include "core/generation/BestNames.h"
#include "core/generation/VerseNeighbours.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <numeric>

namespace seldora {

std::vector<std::string> GivenNameCharacters(const GenerationSettings& settings) {
    std::vector<std::string> out = PoolFor(settings.shape, false).characters();
    if (settings.fixed.enabled)
        for (std::string& c : Utf8Characters(RemoveSpaces(settings.fixed.text))) out.push_back(std::move(c));
    return out;
}

RecommendedNames RecommendNames(NameDatabase& database, const NumerologyTables& tables, GenerationSettings settings,
                                std::string_view favourable, size_t limit) {
    RecommendedNames out;
    // `settings` is a copy, so forcing the guard does not change the caller's settings.
    settings.guard = true;
    BestNameSearch search(settings, tables, HighScoreMinimum(settings.nameLength, settings.fixed.enabled));
    out.error = search.error();
    out.surname = search.surname();
    // On a refused search the surname is still reported, and nothing is ranked.
    if (!out.error.empty()) return out;
    search.run();
    const std::vector<BestName> found = search.results();
    out.ranked = found.size();

    const VerseNeighbours verses(database, GivenNameCharacters(settings));
    const Recommender recommender(tables, verses, search.surname(), favourable, GuardAllowed(settings));
    std::vector<double> points(found.size());
    // A name that cannot be parsed gets -1 and so sorts after every parsed one.
    for (size_t i = 0; i < found.size(); ++i) points[i] = recommender.points(found[i].fullName, found[i].score);
    std::vector<size_t> order(found.size());
    std::iota(order.begin(), order.end(), size_t{0});
    const size_t count = std::min(limit, order.size());
    // The found names come best score first, in pool order among equals: the index settles the rest.
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count), order.end(),
                      [&](size_t a, size_t b) { return points[a] != points[b] ? points[a] > points[b] : a < b; });
    for (size_t i = 0; i < count; ++i) {
        const BestName& name = found[order[i]];
        out.best.push_back({name.fullName, name.score, recommender.judge(name.fullName)});
    }
    return out;
}

Recommendation RecommendName(NameDatabase& database, const NumerologyTables& tables, std::string_view fullName,
                             const std::string& surname, std::string_view favourable) {
    const std::string name = RemoveSpaces(fullName);
    const std::string family = RemoveSpaces(surname);
    std::vector<std::string> given;
    // If the name does not start with the surname, no characters are read, and judge fails in
    // parse.
    if (name.rfind(family, 0) == 0) given = Utf8Characters(std::string_view(name).substr(family.size()));
    const VerseNeighbours verses(database, given);
    return Recommender(tables, verses, family, favourable).judge(name);
}

} // namespace seldora
