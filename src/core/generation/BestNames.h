#pragma once
// Every name the high-score mode could draw for a profile, scored at once: each combination of pool
// characters in the places the draw fills, the fixed text in its place, kept when it reaches the lowest
// score and holds every wanted element, best first.
#include "core/generation/GenerationRun.h"

#include <cstdint>
#include <string>
#include <vector>

namespace seldora {

class NumerologyTables;

// The lowest score the high-score mode keeps: 90, or 81 for two-character names or a fixed character.
int HighScoreMinimum(const std::string& nameLength, bool fixedEnabled);

// Four-character names with three drawn places have about 157 million candidates: the search asks for a
// fixed character first instead.
inline constexpr const char* kTooManyCandidates =
    "四字名不限定某个字时，候选名字约有一亿五千万个，太多了。请先在宝宝信息页勾选“第”并限定名字中的一个字，再"
    "找全部高分名字。";
inline constexpr uint64_t kMostCandidates = 10'000'000;

struct BestName {
    std::string fullName;
    int score = 0;
};

class BestNameSearch {
public:
    // `tables` must outlive the search. Settings the random draw refuses (surname, fixed text, a fixed
    // place the shape has not) are refused here with the same message.
    BestNameSearch(const GenerationSettings& settings, const NumerologyTables& tables, int minScore);

    // Why nothing can be searched; empty when the search can run.
    const std::string& error() const { return m_error; }
    uint64_t total() const { return m_total; }
    uint64_t done() const { return m_done; }
    bool finished() const { return m_done >= m_total; }
    const std::string& surname() const { return m_surname; }

    // Scores up to `count` more candidates, in the order of the pool (last place turning fastest).
    void step(uint64_t count);
    // Runs to the end.
    void run() { step(m_total - m_done); }

    // The names kept so far, best score first; equal scores keep the order of the pool.
    std::vector<BestName> results() const;
    size_t kept() const { return m_kept.size(); }
    // Names that reached the lowest score but were skipped by the bad-name guard (when the settings ask for it).
    uint64_t guarded() const { return m_guarded; }

private:
    struct Place {
        bool drawn = false;
        std::vector<int> strokes; // Kangxi counts of the fixed text's characters
        unsigned elements = 0;    // the fixed text's elements, one bit each
        std::string text;
    };

    const NumerologyTables& m_tables;
    std::string m_surname;
    std::vector<int> m_surnameStrokes;
    unsigned m_surnameElements = 0;
    bool m_singleSurname = true;
    unsigned m_wanted = 0;
    int m_minScore = 0;
    std::vector<Place> m_places;
    size_t m_drawnPlaces = 0;
    const CharacterPool* m_pool = nullptr;
    std::vector<int> m_poolStrokes;
    std::vector<unsigned> m_poolElements;
    uint64_t m_total = 0;
    uint64_t m_done = 0;
    bool m_guard = true;
    std::string m_allowed; // the fixed text, which the guard never holds against a name
    uint64_t m_guarded = 0;
    std::string m_error;
    std::vector<BestName> m_kept;
};

class NameDatabase;

// The NameRecords of found names, in their order, with the mode text "高分".
std::vector<NameRecord> BestNameRecords(const CandidateJudge& judge, const std::string& surname,
                                        const std::vector<BestName>& names);

// Stores the records under the database lock in one transaction; per record, whether it was new and is
// kept. When the writes or the commit fail nothing is kept, every entry is false and `error` (when given)
// says why.
std::vector<bool> StoreNameRecords(NameDatabase& database, const std::vector<NameRecord>& records,
                                   std::string* error = nullptr);

} // namespace seldora
