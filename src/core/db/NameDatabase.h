#pragma once
// The one database file of the program, "newdata.dll": reference tables and the user's names and favourites.
#include "core/db/NameRecord.h"
#include "core/db/Sqlite.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace seldora {

// The version of the character data (readings, Kangxi counts, elements) that stored names are judged with,
// kept in the file as SQLite's user_version; a file made by the schema below is current. Raise it with
// every change of that data that can change a stored name (see RescoreStoredNames).
inline constexpr int kNameDataVersion = 2;

// The statements that create every table and index of the file (reference tables empty).
const std::string& NameDatabaseSchema();

class NameDatabase {
public:
    // Opens an existing file; false when it is missing, empty or not a database of ours.
    bool open(const std::filesystem::path& path);
    void close();
    bool isOpen() const { return m_db.isOpen(); }

    // The lock that makes the database sequences of several threads take turns. Hold it around every
    // sequence that must not interleave with another thread's (the calls below take it themselves).
    std::recursive_mutex& lock() { return m_lock; }
    SqliteConnection& connection() { return m_db; }

    // Inserts the record unless a row with the same full name exists (whatever its surname or mode).
    // Returns whether a row was inserted.
    bool storeNameRecord(const NameRecord& record);
    enum class StoreResult { Inserted, Present, Failed };
    // The same, telling a name already there from a failed write (the reason is lastError()).
    StoreResult store(const NameRecord& record);
    bool hasName(const std::string& fullName);
    // Generated names of a surname, `mode` empty for every mode; best score first (equal scores in storing
    // order) or in storing order.
    enum class Order { ByScore, Stored };
    std::vector<NameRecord> namesOfSurname(const std::string& surname, const std::string& mode = {},
                                           Order order = Order::ByScore);
    // Deletes the generated names of one surname; returns how many rows went, nullopt when the statement
    // failed (the reason is lastError()).
    std::optional<int> deleteNamesOfSurname(const std::string& surname);
    // Creates the table 名字出处 in a file made before it existed; false when that fails.
    bool ensureNameOriginsTable();
    std::string lastError();
    int countNames();

    // Whether a statement since the open reported a damaged file (the file needs a repair).
    bool damaged() const { return m_db.corruptionSeen(); }
    // SQLite's quick check of every page; false when the file is damaged (or cannot be read at all).
    bool quickCheck();

    // Generic reads for the other tables; failures give an empty result.
    QueryResult query(const std::string& sql, const std::vector<SqlValue>& params = {});
    bool execute(const std::string& sql, const std::vector<SqlValue>& params = {});

    // The names of every table in the file.
    std::vector<std::string> tableNames();

private:
    SqliteConnection m_db;
    SqliteStatement m_insertName;
    std::recursive_mutex m_lock;
};

NameRecord NameRecordFromRow(const QueryResult& result, size_t row);

// What a run that stops because its names could not be written says, with the database's reason.
std::string StoreFailureMessage(const std::string& reason);

} // namespace seldora
