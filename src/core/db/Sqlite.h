#pragma once
// A thin RAII layer over SQLite's C API. Every value reaches SQL as a bound parameter.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace seldora {

using SqlValue = std::variant<std::nullptr_t, int64_t, double, std::string>;

// Rows read as texts (a BLOB column reads as its bytes), with the column names for reading by name.
struct QueryResult {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;

    size_t rowCount() const { return rows.size(); }
    // The field of a row by column name or index; "" for a missing row or column.
    std::string field(size_t row, const std::string& column) const;
    std::string field(size_t row, size_t column) const;
};

class SqliteStatement;

class SqliteConnection {
public:
    SqliteConnection() = default;
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Opens an existing file (never creates one unless `create`). Returns false when it is not a database.
    bool open(const std::filesystem::path& path, bool create = false);
    void close();
    bool isOpen() const { return m_db != nullptr; }

    // Runs a statement with bound values; false on failure.
    bool execute(const std::string& sql, const std::vector<SqlValue>& params = {});
    // Runs several statements without parameters (schema scripts).
    bool executeScript(const std::string& sql);
    // A failed statement gives an empty result.
    QueryResult query(const std::string& sql, const std::vector<SqlValue>& params = {});
    int changes() const;
    // The last failure in words for the user: Chinese, SQLite's own text in parentheses (after a failed
    // open, why it failed).
    std::string lastError() const;
    // SQLite's result code of the last failure (SQLITE_FULL, SQLITE_CORRUPT, ...).
    int lastErrorCode() const;
    // Whether any statement since the file was opened reported a damaged file.
    bool corruptionSeen() const { return m_corrupt.load(); }

    SqliteStatement prepare(const std::string& sql);
    sqlite3* handle() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
    std::atomic<bool> m_corrupt{false};
    std::string m_openError;
};

// A failure of SQLite in words for the user, for the result code, SQLite's own message and the system's
// error number behind an I/O failure (a full disk shows as one when SQLite only says "disk I/O error").
std::string SqliteErrorText(int code, const std::string& message, int systemError = 0);
// Whether the code says the file is damaged.
bool IsCorruptionCode(int code);

// A prepared statement for hot loops: bind, step, reset.
class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3_stmt* stmt, std::atomic<bool>* corrupt) : m_stmt(stmt), m_corrupt(corrupt) {}
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept : m_stmt(other.m_stmt), m_corrupt(other.m_corrupt) {
        other.m_stmt = nullptr;
    }
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool valid() const { return m_stmt != nullptr; }
    void bind(const std::vector<SqlValue>& params);
    // Steps once: true when a row is available.
    bool step();
    // Runs to completion; false on error.
    bool run(const std::vector<SqlValue>& params);
    std::string text(int column) const;
    int64_t integer(int column) const;
    sqlite3_stmt* handle() const { return m_stmt; }

private:
    sqlite3_stmt* m_stmt = nullptr;
    std::atomic<bool>* m_corrupt = nullptr; // the connection's mark of a damaged file
    int m_lastRc = 0;
    friend class SqliteConnection;
};

// Wraps a block of writes in one transaction; rolls back unless committed.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteConnection& db);
    ~SqliteTransaction();
    // False when the transaction did not begin or its commit failed (nothing of it is kept then).
    bool commit();
    // Why the commit failed, in words for the user; empty after a good commit.
    const std::string& error() const { return m_error; }

private:
    SqliteConnection& m_db;
    bool m_active = false;
    std::string m_error;
};

} // namespace seldora
