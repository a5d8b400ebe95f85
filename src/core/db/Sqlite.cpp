#include "core/db/Sqlite.h"

#include <sqlite3.h>

#include <cerrno>

namespace seldora {

std::string QueryResult::field(size_t row, const std::string& column) const {
    for (size_t c = 0; c < columns.size(); ++c)
        if (columns[c] == column) return field(row, c);
    return {};
}

std::string QueryResult::field(size_t row, size_t column) const {
    if (row >= rows.size() || column >= rows[row].size()) return {};
    return rows[row][column];
}

SqliteConnection::~SqliteConnection() { close(); }

bool SqliteConnection::open(const std::filesystem::path& path, bool create) {
    close();
    m_corrupt = false;
    m_openError.clear();
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr) != SQLITE_OK) {
        m_openError = lastError();
        close();
        return false;
    }
    sqlite3_busy_timeout(m_db, 5000);
    // Reading the schema proves the file is a database and not some other bytes.
    if (const int rc = sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        rc != SQLITE_OK) {
        m_corrupt = IsCorruptionCode(rc);
        m_openError = lastError();
        close();
        return false;
    }
    return true;
}

void SqliteConnection::close() {
    if (m_db) sqlite3_close_v2(m_db);
    m_db = nullptr;
}

SqliteStatement SqliteConnection::prepare(const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    if (!m_db || sqlite3_prepare_v2(m_db, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK)
    {
        if (m_db && IsCorruptionCode(sqlite3_errcode(m_db))) m_corrupt = true;
        return SqliteStatement{};
    }
    return SqliteStatement{stmt, &m_corrupt};
}

bool SqliteConnection::execute(const std::string& sql, const std::vector<SqlValue>& params) {
    SqliteStatement stmt = prepare(sql);
    return stmt.valid() && stmt.run(params);
}

bool SqliteConnection::executeScript(const std::string& sql) {
    if (!m_db) return false;
    const int rc = sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr);
    if (IsCorruptionCode(rc)) m_corrupt = true;
    return rc == SQLITE_OK;
}

QueryResult SqliteConnection::query(const std::string& sql, const std::vector<SqlValue>& params) {
    QueryResult result;
    SqliteStatement stmt = prepare(sql);
    if (!stmt.valid()) return result;
    stmt.bind(params);
    const int n = sqlite3_column_count(stmt.m_stmt);
    for (int c = 0; c < n; ++c) result.columns.emplace_back(sqlite3_column_name(stmt.m_stmt, c));
    while (stmt.step()) {
        std::vector<std::string> row;
        row.reserve(n);
        for (int c = 0; c < n; ++c) row.push_back(stmt.text(c));
        result.rows.push_back(std::move(row));
    }
    if (stmt.m_lastRc != SQLITE_DONE) result.rows.clear();
    return result;
}

int SqliteConnection::changes() const { return m_db ? sqlite3_changes(m_db) : 0; }

std::string SqliteConnection::lastError() const {
    if (!m_db) return m_openError.empty() ? "数据库没有打开" : m_openError;
    return SqliteErrorText(sqlite3_errcode(m_db), sqlite3_errmsg(m_db), sqlite3_system_errno(m_db));
}

int SqliteConnection::lastErrorCode() const { return m_db ? sqlite3_errcode(m_db) : SQLITE_MISUSE; }

bool IsCorruptionCode(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string SqliteErrorText(int code, const std::string& message, int systemError) {
    std::string words;
    const int primary = code & 0xff;
    const bool io = primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN;
    if (io && systemError == ENOSPC) return "磁盘空间不足，数据库无法写入（" + message + "）";
    if (io && systemError == EFBIG) return "文件超过了允许的大小，数据库无法写入（" + message + "）";
    switch (primary) {
    case SQLITE_FULL: words = "磁盘空间不足，数据库无法写入"; break;
    case SQLITE_IOERR: words = "读写数据库文件时出错"; break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: words = "数据库正被另一个程序使用，请稍后再试"; break;
    case SQLITE_READONLY: words = "数据库文件只读，无法写入"; break;
    case SQLITE_PERM:
    case SQLITE_AUTH: words = "没有访问数据库文件的权限"; break;
    case SQLITE_CANTOPEN: words = "数据库文件无法打开"; break;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: words = "数据库文件已损坏"; break;
    case SQLITE_TOOBIG: words = "数据太大，无法存入数据库"; break;
    case SQLITE_CONSTRAINT: words = "数据与数据库中已有的记录冲突"; break;
    case SQLITE_NOMEM: words = "内存不足"; break;
    default: words = "数据库出错"; break;
    }
    return message.empty() ? words : words + "（" + message + "）";
}

SqliteStatement::~SqliteStatement() {
    if (m_stmt) sqlite3_finalize(m_stmt);
}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        if (m_stmt) sqlite3_finalize(m_stmt);
        m_stmt = other.m_stmt;
        m_corrupt = other.m_corrupt;
        other.m_stmt = nullptr;
    }
    return *this;
}

void SqliteStatement::bind(const std::vector<SqlValue>& params) {
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    for (size_t i = 0; i < params.size(); ++i) {
        const int at = static_cast<int>(i) + 1;
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::nullptr_t>) sqlite3_bind_null(m_stmt, at);
                else if constexpr (std::is_same_v<T, int64_t>) sqlite3_bind_int64(m_stmt, at, v);
                else if constexpr (std::is_same_v<T, double>) sqlite3_bind_double(m_stmt, at, v);
                else sqlite3_bind_text(m_stmt, at, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
            },
            params[i]);
    }
}

bool SqliteStatement::step() {
    m_lastRc = sqlite3_step(m_stmt);
    if (m_corrupt && IsCorruptionCode(m_lastRc)) *m_corrupt = true;
    return m_lastRc == SQLITE_ROW;
}

bool SqliteStatement::run(const std::vector<SqlValue>& params) {
    bind(params);
    while (step()) {
    }
    const bool ok = m_lastRc == SQLITE_DONE;
    sqlite3_reset(m_stmt);
    return ok;
}

std::string SqliteStatement::text(int column) const {
    const void* data = sqlite3_column_type(m_stmt, column) == SQLITE_BLOB ? sqlite3_column_blob(m_stmt, column)
                                                                          : sqlite3_column_text(m_stmt, column);
    const int size = sqlite3_column_bytes(m_stmt, column);
    return data ? std::string(static_cast<const char*>(data), size) : std::string{};
}

int64_t SqliteStatement::integer(int column) const { return sqlite3_column_int64(m_stmt, column); }

SqliteTransaction::SqliteTransaction(SqliteConnection& db) : m_db(db) {
    m_active = m_db.execute("BEGIN");
    if (!m_active) m_error = m_db.lastError();
}

SqliteTransaction::~SqliteTransaction() {
    if (m_active) m_db.execute("ROLLBACK");
}

bool SqliteTransaction::commit() {
    if (!m_active) return false;
    m_active = false;
    if (m_db.execute("COMMIT")) return true;
    m_error = m_db.lastError();
    // A commit that failed for want of space may leave the transaction open: end it.
    if (sqlite3_get_autocommit(m_db.handle()) == 0) sqlite3_exec(m_db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

} // namespace seldora
