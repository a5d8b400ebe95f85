#pragma once
// The texts of the 81 numbers (table N81) and of the 125 three-talent configurations (table SC), read from
// the name database once and then held in memory: scoring a candidate never touches the database.
#include "core/numerology/FiveGrids.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace seldora {

class NameDatabase;

// One row of N81: short description, verdict, kinds of fortune, long explanation.
struct NumberTexts {
    std::string yy, jx, as, content;
};

// One row of SC: summary and verdict, long text, then foundation, success and social relations with their
// verdicts, and personality. All empty when no configuration matches.
struct ThreeTalents {
    std::string yy, jx, content, jcy, jx1, cgy, jx2, rjgx, jx3, xg;
};

class NumerologyTables {
public:
    explicit NumerologyTables(NameDatabase& db) : m_db(db) {}
    NumerologyTables(const NumerologyTables&) = delete;
    NumerologyTables& operator=(const NumerologyTables&) = delete;

    // Safe to call from several threads. The rows are read on the first call; while the database is
    // closed nothing is cached, so a later call reads them once it is open.
    const NumberTexts& number(int n) const;
    const ThreeTalents& talents(std::string_view title) const;

    // What the configuration costs the score, by the element classes of 天格, 人格 and 地格
    // (ElementClassOfNumber); a missing configuration costs nothing.
    int talentsPenalty(int heavenClass, int personClass, int earthClass) const {
        ensureLoaded();
        return m_talentsPenalty[(heavenClass * 6 + personClass) * 6 + earthClass];
    }
    int talentsPenalty(const FiveGrids& grids) const;

private:
    void ensureLoaded() const;
    void load() const;

    NameDatabase& m_db;
    mutable std::atomic<bool> m_loaded{false};
    mutable std::mutex m_loadLock;
    mutable std::unordered_map<std::string, NumberTexts> m_numbers;
    mutable std::unordered_map<std::string, ThreeTalents> m_talents;
    mutable std::array<int8_t, 6 * 6 * 6> m_talentsPenalty{};
};

// The column `column` ("yy", "jx", "as" or "content") of a number's N81 row; "" for a number without a
// row or an unknown column. The verdict comes without its "<BR>" line breaks.
std::string N81Text(const NumerologyTables& tables, int number, std::string_view column);

// The short description of a number 1 to 81 (column yy); "" outside that range.
std::string NumberSummary(const NumerologyTables& tables, int number);

// The three-talent title of the grids and its configuration.
struct ThreeTalentsResult {
    std::string title;
    ThreeTalents record;
};
ThreeTalentsResult ThreeTalentsOf(const NumerologyTables& tables, const FiveGrids& grids);

} // namespace seldora
