#pragma once
// One run of a filter over the stored names of a surname, best score first (equal scores in storing
// order): the rows are read through one open statement a few at a time and each is kept or dropped by the
// filter's test, so a window can run it in short steps and show how far it got.
#include "core/db/NameDatabase.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace seldora {

// Which stored names a run examines: those of the surname, optionally only those scoring strictly
// above a value and those whose mode contains a text ("%" and "_" in it match themselves).
struct StoredNamesQuery {
    std::string surname;
    std::optional<double> scoreAbove;
    std::optional<std::string> modeContaining;
};

class FilterRun {
public:
    using Test = std::function<bool(const NameRecord&)>;

    FilterRun(NameDatabase& database, StoredNamesQuery query, Test keep);

    // The rows the query had when the run began, and how many have been examined so far.
    int total() const { return m_total; }
    int examined() const { return m_examined; }
    bool finished() const { return m_finished; }

    // Examines up to `rows` further rows and returns the kept ones in order.
    std::vector<NameRecord> step(int rows);
    // Examines every remaining row, or until `stop` is set between two steps.
    std::vector<NameRecord> runAll(const std::atomic<bool>* stop = nullptr, int stepRows = 2000);

private:
    NameDatabase& m_db;
    Test m_keep;
    SqliteStatement m_rows;
    int m_total = 0;
    int m_examined = 0;
    bool m_finished = false;
};

} // namespace seldora
