#include "core/generation/PairingRun.h"

#include "core/db/NameDatabase.h"
#include "core/generation/BadNameGuard.h"
#include "core/generation/GenerationRun.h"
#include "core/text/Utf8.h"

#include <mutex>

namespace seldora {

PairingRun::PairingRun(std::string surname, std::vector<std::string> givenNames, GenerationMode mode,
                       const CandidateJudge& judge, NameDatabase* database)
    : m_surname(RemoveSpaces(surname)), m_givenNames(std::move(givenNames)), m_modeText(ModeText(mode)),
      m_judge(judge), m_database(database) {
    GenerationSettings settings;
    settings.surname = m_surname;
    if (std::string refused = SettingsError(settings); !refused.empty()) m_refusal = std::move(refused);
}

void PairingRun::setOrigins(ChosenOrigins origins) { m_origins = std::move(origins); }

std::optional<PairingRow> PairingRun::nameRow(const std::string& givenName) {
    const std::string fullName = RemoveSpaces(m_surname + givenName);
    if (m_accept && !m_accept(fullName)) return std::nullopt;
    PairingRow row;
    row.number = ++m_rows;
    row.record = JudgedRecord(m_judge, fullName, m_surname, m_modeText, m_judge.score(fullName, m_surname),
                              m_judge.elements(fullName, m_surname));
    if (m_origins) row.origins = m_origins->originsOf(givenName);
    if (m_database) {
        const NameDatabase::StoreResult stored = m_database->store(row.record);
        row.stored = stored == NameDatabase::StoreResult::Inserted;
        if (stored == NameDatabase::StoreResult::Failed) m_writeError = m_database->lastError();
        if (m_origins) StoreNameOrigins(*m_database, fullName, row.origins);
    }
    return row;
}

std::vector<PairingRow> PairingRun::runBatch(int count, const std::function<bool()>& stopRequested) {
    std::vector<PairingRow> rows;
    if (finished()) return rows;
    std::unique_lock<std::recursive_mutex> guard;
    std::optional<SqliteTransaction> transaction;
    if (m_database && m_database->isOpen()) {
        guard = std::unique_lock(m_database->lock());
        if (m_origins && !m_originsTableReady) m_originsTableReady = m_database->ensureNameOriginsTable();
        transaction.emplace(m_database->connection());
    }
    for (int i = 0; i < count && !finished() && m_writeError.empty(); ++i) {
        if (stopRequested && stopRequested()) {
            m_stopped = true;
            break;
        }
        if (auto row = nameRow(m_givenNames[m_done++])) rows.push_back(std::move(*row));
    }
    if (transaction && m_writeError.empty() && !transaction->commit()) m_writeError = transaction->error();
    if (!m_writeError.empty()) {
        m_writeError = StoreFailureMessage(m_writeError);
        m_stopped = true;
        rows.clear();
    }
    return rows;
}

std::function<bool(const std::string&)> GuardFilter(std::string surname, std::shared_ptr<std::atomic<int>> skipped) {
    return [surname = std::move(surname), skipped = std::move(skipped)](const std::string& fullName) {
        if (BadNameGuard::Shipped().accepts(fullName, surname)) return true;
        if (skipped) ++*skipped;
        return false;
    };
}

std::vector<NameRecord> RecordsOf(const std::vector<PairingRow>& rows) {
    std::vector<NameRecord> records;
    records.reserve(rows.size());
    for (const PairingRow& row : rows)
        records.push_back(row.record);
    return records;
}

} // namespace seldora
