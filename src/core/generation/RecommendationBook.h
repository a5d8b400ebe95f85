#pragma once
// The recommendations of listed names, each judged once for the baby of the saved profile: the 推荐 column
// of the name lists. The poems are read once for the characters of the pools; a name with other characters
// reads its own.
#include "core/generation/Recommendation.h"
#include "core/numerology/NumerologyTables.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace seldora {

class NameDatabase;
class VerseNeighbours;

class RecommendationBook {
public:
    explicit RecommendationBook(NameDatabase& database);
    ~RecommendationBook();

    // The recommendation of `fullName` after `surname` for a baby whose chart favours `favourable`; a
    // change of `favourable` forgets every name judged before.
    const Recommendation& of(const std::string& fullName, const std::string& surname, const std::string& favourable);

private:
    NameDatabase& m_database;
    NumerologyTables m_tables;
    std::unique_ptr<VerseNeighbours> m_verses;
    std::string m_favourable;
    std::map<std::string, std::unique_ptr<Recommender>> m_recommenders; // by surname
    std::unordered_map<std::string, Recommendation> m_judged;           // by surname, tab, full name
};

} // namespace seldora
