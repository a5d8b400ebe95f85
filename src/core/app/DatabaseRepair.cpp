#include "core/app/DatabaseRepair.h"

#include "core/app/DataFolder.h"
#include "core/app/Files.h"
#include "core/db/Sqlite.h"
#include "core/text/PackedBlob.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <memory>

namespace seldora {

namespace fs = std::filesystem;

const std::vector<std::string>& UserTables() {
    static const std::vector<std::string> tables = {"生成名字", "自选列表", "名字出处", "排除汉字"};
    return tables;
}

bool DatabaseFileTruncated(const fs::path& database) {
    std::error_code ec;
    // A log beside the file holds pages that SQLite writes back on open; a checkpoint cut off by a crash
    // leaves the file short until then, and that is no damage.
    for (const char* log : {"-wal", "-journal"})
        if (fs::file_size(database.string() + log, ec) > 0 && !ec) return false;
    std::array<unsigned char, 100> header{};
    std::ifstream in(database, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return false;
    const auto big = [&](size_t at, size_t bytes) {
        uint64_t value = 0;
        for (size_t i = 0; i < bytes; ++i) value = value << 8 | header[at + i];
        return value;
    };
    uint64_t pageSize = big(16, 2);
    if (pageSize == 1) pageSize = 65536;
    // A page size SQLite cannot have means a header of garbage: that file is no database to measure.
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return false;
    const uint64_t pageCount = big(28, 4);
    // The page count is only kept by writers since 3.7.0, which mark it valid by repeating the change
    // counter; an older file says nothing here.
    if (pageCount == 0 || big(24, 4) != big(92, 4)) return false;
    const uintmax_t size = fs::file_size(database, ec);
    return !ec && size < pageSize * pageCount;
}

namespace {

std::string Quoted(const std::string& name) {
    std::string out = "\"";
    for (char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// The damaged file, read with SQLite's own calls: no check of the schema at open, and the file's own size
// counts where its header claims more pages (SQLite refuses the whole file otherwise). Nothing is written.
class DamagedFile {
public:
    explicit DamagedFile(const fs::path& path) {
        if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
            sqlite3_exec(m_db, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_close(m_db);
            m_db = nullptr;
        }
    }
    ~DamagedFile() { sqlite3_close(m_db); }
    DamagedFile(const DamagedFile&) = delete;
    DamagedFile& operator=(const DamagedFile&) = delete;
    bool isOpen() const { return m_db != nullptr; }

    // A prepared statement, finalized with the returned holder; null when it cannot be prepared.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> prepare(const std::string& sql) const {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(m_db, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr);
        return {stmt, sqlite3_finalize};
    }
    // The first column of every row until the end or the first error; `bound` fills the one parameter.
    std::vector<std::string> column(const std::string& sql, const std::string& bound = {}) const {
        std::vector<std::string> values;
        auto stmt = prepare(sql);
        if (!stmt) return values;
        if (sqlite3_bind_parameter_count(stmt.get()) > 0) sqlite3_bind_text(stmt.get(), 1, bound.data(), static_cast<int>(bound.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(stmt.get()) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(stmt.get(), 0);
            values.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
        return values;
    }

private:
    sqlite3* m_db = nullptr;
};

std::vector<std::string> ColumnsOf(SqliteConnection& db, const std::string& table) {
    std::vector<std::string> columns;
    for (const auto& row : db.query("SELECT name FROM pragma_table_info(?)", {table}).rows) columns.push_back(row[0]);
    return columns;
}

// The highest row id the table may hold, from whatever of the damaged file still answers.
int64_t HighestRowId(const DamagedFile& db, const std::string& table) {
    int64_t highest = 0;
    for (const std::string& sql : {std::string("SELECT seq FROM sqlite_sequence WHERE name = ?1"),
                                   "SELECT max(rowid) FROM " + Quoted(table)})
        for (const std::string& value : db.column(sql, table)) highest = std::max<int64_t>(highest, std::atoll(value.c_str()));
    if (highest == 0) {
        // Neither answers: walk the table from its start for as long as its pages can be read.
        for (const std::string& value : db.column("SELECT rowid FROM " + Quoted(table) + " ORDER BY rowid"))
            highest = std::max<int64_t>(highest, std::atoll(value.c_str()));
    }
    return highest;
}

int CopyTable(const DamagedFile& from, SqliteConnection& to, const std::string& table) {
    const std::vector<std::string> had = from.column("SELECT name FROM pragma_table_info(?1)", table);
    const std::vector<std::string> has = ColumnsOf(to, table);
    std::vector<std::string> columns;
    for (const std::string& c : had)
        if (std::find(has.begin(), has.end(), c) != has.end()) columns.push_back(c);
    if (columns.empty()) return 0;
    std::string list, marks;
    for (const std::string& c : columns) {
        list += "," + Quoted(c);
        marks += ",?";
    }
    auto read = from.prepare("SELECT rowid" + list + " FROM " + Quoted(table) + " WHERE rowid = ?");
    SqliteStatement write =
        to.prepare("INSERT OR IGNORE INTO " + Quoted(table) + "(rowid" + list + ") VALUES (?" + marks + ")");
    if (!read || !write.valid()) return 0;
    const int64_t highest = HighestRowId(from, table);
    int saved = 0;
    // One row at a time: a lookup that meets a broken page fails alone, the next row is tried anew.
    for (int64_t id = 1; id <= highest; ++id) {
        sqlite3_reset(read.get());
        sqlite3_bind_int64(read.get(), 1, id);
        if (sqlite3_step(read.get()) != SQLITE_ROW) continue;
        sqlite3_stmt* out = write.handle();
        sqlite3_reset(out);
        for (int c = 0; c <= static_cast<int>(columns.size()); ++c)
            sqlite3_bind_value(out, c + 1, sqlite3_column_value(read.get(), c));
        if (sqlite3_step(out) == SQLITE_DONE && sqlite3_changes(to.handle()) > 0) ++saved;
    }
    return saved;
}

} // namespace

std::vector<SalvagedRows> SalvageUserRows(const fs::path& damaged, const fs::path& fresh) {
    std::vector<SalvagedRows> result;
    for (const std::string& table : UserTables()) result.push_back({table, 0});
    SqliteConnection to;
    if (!to.open(fresh)) return result;
    // A file whose schema pages are gone gives nothing back.
    const DamagedFile from(damaged);
    if (!from.isOpen()) return result;
    SqliteTransaction transaction(to);
    for (SalvagedRows& rows : result) rows.saved = CopyTable(from, to, rows.table);
    if (!transaction.commit())
        for (SalvagedRows& rows : result) rows.saved = 0;
    return result;
}

DatabaseRepairOutcome RepairDatabase(const fs::path& database, std::string_view image) {
    DatabaseRepairOutcome outcome;
    outcome.movedTo = MoveDatabaseAside(database);
    if (outcome.movedTo.empty()) {
        outcome.error = "数据库文件已损坏，但无法移走：" + database.string() + "。请检查该文件夹的权限。";
        return outcome;
    }
    RemoveDatabaseFiles(database);
    std::error_code written;
    if (!WriteFileAtomically(database, UnpackBlob(image), &written)) {
        outcome.error = DatabaseWriteProblem(database, written);
        return outcome;
    }
    outcome.saved = SalvageUserRows(outcome.movedTo, database);
    return outcome;
}

std::string RepairMessage(const DatabaseRepairOutcome& outcome) {
    if (!outcome.error.empty()) {
        return outcome.movedTo.empty() ? outcome.error
                                       : outcome.error + "损坏的数据库文件已移到 " + outcome.movedTo.string();
    }
    std::string counts;
    for (const SalvagedRows& rows : outcome.saved)
        counts += (counts.empty() ? "" : "，") + rows.table + " " + std::to_string(rows.saved) + " 条";
    return "数据库文件已损坏，已换上新的数据库并救回能读出的记录：" + counts + "。损坏的文件已移到 " +
           outcome.movedTo.string();
}

std::string DatabaseWriteProblem(const fs::path& database, const std::error_code& error) {
    return "无法写入数据库文件 " + database.string() + "（" + FileErrorText(error) +
           "）。请腾出磁盘空间或检查文件夹权限后重新启动本软件。";
}

} // namespace seldora
