#pragma once
// One combination or poetry run: every given name of a work list after the surname, scored, returned as a
// row and stored. The run works in batches; each batch holds the database lock and one transaction, never
// the whole run, so other runs and the window's own lookups take turns with it.
#include "core/db/NameRecord.h"
#include "core/generation/CandidateJudge.h"
#include "core/generation/GenerationMode.h"
#include "core/generation/NameOrigins.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace seldora {

class NameDatabase;

// Names per batch: short enough that a lookup of the window waits only a moment for the lock, long
// enough that the commit of each transaction costs little.
inline constexpr int kPairingBatch = 300;

struct PairingRow {
    int number = 0;                       // 1-based position among the run's rows
    NameRecord record;
    bool stored = false;                  // newly written to 生成名字
    std::vector<CharacterOrigin> origins; // where the given-name characters were chosen (poetry)
};

class PairingRun {
public:
    // `mode` is Combination or Poetry and gives the mode text; `database` may be null (nothing stored).
    PairingRun(std::string surname, std::vector<std::string> givenNames, GenerationMode mode,
               const CandidateJudge& judge, NameDatabase* database);

    // Why no name can be made with this surname (not one or two Chinese characters GBK holds); nullopt
    // when the run can go.
    const std::optional<std::string>& refusal() const { return m_refusal; }

    // Poetry: the characters' origins, kept beside every stored name.
    void setOrigins(ChosenOrigins origins);
    // A check of each full name before it is judged: a name it refuses is neither shown nor stored.
    void setNameFilter(std::function<bool(const std::string& fullName)> accept) { m_accept = std::move(accept); }

    const std::string& surname() const { return m_surname; }
    int total() const { return static_cast<int>(m_givenNames.size()); }
    int done() const { return m_done; }
    bool finished() const { return m_stopped || m_refusal || m_done >= total(); }
    // Why the run stopped because its names could not be written (a full disk); empty when it did not.
    const std::string& writeError() const { return m_writeError; }

    // Up to `count` names in work-list order; `stopRequested` is asked before each name and ends the run.
    // Rows come back only once their transaction has committed: a batch whose names could not be written
    // gives no rows, stops the run and leaves the reason in writeError().
    std::vector<PairingRow> runBatch(int count = kPairingBatch, const std::function<bool()>& stopRequested = {});

private:
    std::optional<PairingRow> nameRow(const std::string& givenName);

    std::string m_surname;
    std::vector<std::string> m_givenNames;
    std::string m_modeText;
    const CandidateJudge& m_judge;
    NameDatabase* m_database;
    std::optional<std::string> m_refusal;
    std::optional<ChosenOrigins> m_origins;
    std::function<bool(const std::string&)> m_accept;
    int m_done = 0;
    int m_rows = 0;
    bool m_stopped = false;
    bool m_originsTableReady = false;
    std::string m_writeError;
};

// The bad-name guard as a run's name filter for names of `surname`; `skipped`, when given, counts the names it
// refuses (the filter is called on the run's thread).
std::function<bool(const std::string& fullName)> GuardFilter(std::string surname,
                                                             std::shared_ptr<std::atomic<int>> skipped = nullptr);

// The records of a batch's rows, in order, as the result lists show them.
std::vector<NameRecord> RecordsOf(const std::vector<PairingRow>& rows);

} // namespace seldora
