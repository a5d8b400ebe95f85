/*
 * Caches one recommendation per surname and full name, and forgets them all, along with the
 * per-surname Recommenders, when the favoured elements change. Verse neighbours for the four
 * pools' characters are built once, on the first call that misses the cache. Names whose given
 * characters are all in that set go through a per-surname Recommender; other names go through
 * RecommendName, which reads the verse index for their own characters. Returned references point
 * into `m_judged` and stay valid until a change of `favourable` clears it.
 */
#include "core/generation/RecommendationBook.h"

#include "core/generation/Pools.h"
#include "core/generation/RecommendedNames.h"
#include "core/generation/VerseNeighbours.h"
#include "core/text/Utf8.h"


namespace seldora {

RecommendationBook::RecommendationBook(NameDatabase& database) : m_database(database), m_tables(database) {}

RecommendationBook::~RecommendationBook() = default;

const Recommendation& RecommendationBook::of(const std::string& fullName, const std::string& surname,
                                             const std::string& favourable) {
    // Recommenders hold the favoured elements, so they are dropped together with the judged names.
    if (favourable != m_favourable) {
        m_favourable = favourable;
        m_recommenders.clear();
        m_judged.clear();
    }
    const std::string key = surname + "\t" + fullName;
    if (auto it = m_judged.find(key); it != m_judged.end()) return it->second;
    if (!m_verses) {
        std::vector<std::string> characters;
        for (std::string_view pool : {MalePool, FemalePool, StarMalePool, StarFemalePool})
            for (std::string& c : Utf8Characters(pool)) characters.push_back(std::move(c));
        m_verses = std::make_unique<VerseNeighbours>(m_database, characters);
    }
    // If the name does not start with the surname, `given` is empty, the check passes, and judge
    // then returns an unrecommended name because parse fails.
    const std::string given = fullName.rfind(surname, 0) == 0 ? fullName.substr(surname.size()) : std::string();
    bool known = true;
    // Every given code point must be in the pool set for the shared neighbours to give this name a
    // source.
    ForEachCodePoint(given, [&](char32_t cp) { known = known && m_verses->indexOf(cp) >= 0; });
    if (!known) return m_judged[key] = RecommendName(m_database, m_tables, fullName, surname, favourable);
    auto& recommender = m_recommenders[surname];
    if (!recommender) recommender = std::make_unique<Recommender>(m_tables, *m_verses, surname, favourable);
    return m_judged[key] = recommender->judge(fullName);
}

} // namespace seldora
