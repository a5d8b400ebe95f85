#include "core/db/NameDatabase.h"

#include <system_error>

namespace seldora {

namespace {

// The sources of poetry names: where each given-name character was chosen.
constexpr const char* kNameOriginsTable =
    "CREATE TABLE IF NOT EXISTS 名字出处 (ID INTEGER PRIMARY KEY AUTOINCREMENT, 名字 TEXT, 汉字 TEXT, 诗名 TEXT, "
    "诗人 TEXT, 诗句 TEXT);\n"
    "CREATE INDEX IF NOT EXISTS 名字出处_名字 ON 名字出处(名字);\n";

} // namespace

const std::string& NameDatabaseSchema() {
    // One transaction: a file system that flushes on every commit would otherwise pay for each statement.
    static const std::string schema = R"SQL(
BEGIN;
PRAGMA user_version = )SQL" + std::to_string(kNameDataVersion) + R"SQL(;
CREATE TABLE IF NOT EXISTS N81 (num TEXT, yy TEXT, jx TEXT, "as" TEXT, content TEXT);
CREATE INDEX IF NOT EXISTS N81_num ON N81(num);
CREATE TABLE IF NOT EXISTS SC (title TEXT, yy TEXT, jx TEXT, content TEXT, jcy TEXT, jx1 TEXT, cgy TEXT,
                               jx2 TEXT, rjgx TEXT, jx3 TEXT, xg TEXT);
CREATE INDEX IF NOT EXISTS SC_title ON SC(title);
CREATE TABLE IF NOT EXISTS 字典 (id NUMERIC, zi TEXT, py TEXT, wubi TEXT, bushou TEXT, bihua NUMERIC,
                               pinyin TEXT, jijie TEXT, xiangjie TEXT);
CREATE INDEX IF NOT EXISTS 字典_zi ON 字典(zi);
CREATE TABLE IF NOT EXISTS 姓氏起源 (姓氏 TEXT, 内容 BLOB, ID INTEGER);
CREATE INDEX IF NOT EXISTS 姓氏起源_姓氏 ON 姓氏起源(姓氏);
CREATE TABLE IF NOT EXISTS 诗词 (ID INTEGER PRIMARY KEY, 朝代 TEXT, 诗人 TEXT, 诗名 TEXT, 诗句 TEXT);
CREATE INDEX IF NOT EXISTS 诗词_诗人 ON 诗词(诗人);
CREATE INDEX IF NOT EXISTS 诗词_诗名 ON 诗词(诗名);
CREATE TABLE IF NOT EXISTS 出处索引 (字 TEXT PRIMARY KEY, 位置 BLOB) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS 出处诗序 (序 INTEGER PRIMARY KEY, 诗 INTEGER);
CREATE TABLE IF NOT EXISTS 生成名字 (ID INTEGER PRIMARY KEY AUTOINCREMENT, 名字 TEXT, 汉字拼音 TEXT,
                                  汉字五行 TEXT, 汉字笔画 TEXT, 康熙笔画 TEXT, 五格 TEXT, 评分 INTEGER,
                                  模式 TEXT, 姓氏 TEXT);
CREATE UNIQUE INDEX IF NOT EXISTS 生成名字_名字 ON 生成名字(名字);
CREATE INDEX IF NOT EXISTS 生成名字_姓氏 ON 生成名字(姓氏, 评分);
CREATE TABLE IF NOT EXISTS 自选列表 (ID INTEGER PRIMARY KEY AUTOINCREMENT, 名字 TEXT, 文件名 TEXT, 姓氏 TEXT);
CREATE INDEX IF NOT EXISTS 自选列表_名字 ON 自选列表(名字);
CREATE TABLE IF NOT EXISTS 排除汉字 (id INTEGER PRIMARY KEY AUTOINCREMENT, 汉字 TEXT, 姓氏 TEXT);
)SQL" + std::string(kNameOriginsTable) +
                                      "COMMIT;\n";
    return schema;
}

bool NameDatabase::open(const std::filesystem::path& path) {
    std::lock_guard guard(m_lock);
    close();
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) == 0 || ec) return false;
    if (!m_db.open(path)) return false;
    // One writer at a time without a disk flush per row: names are written in long runs.
    // The filters read a surname's names in one pass: map the file and keep more pages in memory.
    m_db.executeScript("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA mmap_size=268435456; "
                       "PRAGMA cache_size=-32768;");
    m_insertName = m_db.prepare("INSERT OR IGNORE INTO 生成名字(名字,姓氏,模式,汉字拼音,汉字五行,汉字笔画,康熙笔画,五格,评分) "
                                "VALUES (?,?,?,?,?,?,?,?,?)");
    if (!m_insertName.valid()) {
        close();
        return false;
    }
    return true;
}

void NameDatabase::close() {
    std::lock_guard guard(m_lock);
    m_insertName = SqliteStatement{};
    m_db.close();
}

bool NameDatabase::storeNameRecord(const NameRecord& r) { return store(r) == StoreResult::Inserted; }

NameDatabase::StoreResult NameDatabase::store(const NameRecord& r) {
    std::lock_guard guard(m_lock);
    if (!m_insertName.valid()) return StoreResult::Failed;
    if (!m_insertName.run({r.name, r.surname, r.mode, r.pinyin, r.elements, r.strokes, r.kangxi, r.grids,
                           static_cast<int64_t>(r.score)}))
        return StoreResult::Failed;
    return m_db.changes() > 0 ? StoreResult::Inserted : StoreResult::Present;
}

bool NameDatabase::quickCheck() {
    std::lock_guard guard(m_lock);
    const QueryResult result = m_db.query("PRAGMA quick_check");
    return result.rowCount() == 1 && result.field(0, size_t{0}) == "ok";
}

bool NameDatabase::hasName(const std::string& fullName) {
    std::lock_guard guard(m_lock);
    return m_db.query("SELECT 1 FROM 生成名字 WHERE 名字 = ? LIMIT 1", {fullName}).rowCount() > 0;
}

std::vector<NameRecord> NameDatabase::namesOfSurname(const std::string& surname, const std::string& mode,
                                                   Order order) {
    std::lock_guard guard(m_lock);
    std::string sql = "SELECT * FROM 生成名字 WHERE 姓氏 = ?";
    std::vector<SqlValue> params{surname};
    if (!mode.empty()) {
        sql += " AND 模式 = ?";
        params.emplace_back(mode);
    }
    sql += order == Order::ByScore ? " ORDER BY 评分 DESC, ID" : " ORDER BY ID";
    QueryResult rows = m_db.query(sql, params);
    std::vector<NameRecord> records;
    records.reserve(rows.rowCount());
    for (size_t i = 0; i < rows.rowCount(); ++i) records.push_back(NameRecordFromRow(rows, i));
    return records;
}

std::optional<int> NameDatabase::deleteNamesOfSurname(const std::string& surname) {
    std::lock_guard guard(m_lock);
    if (!m_db.execute("DELETE FROM 生成名字 WHERE 姓氏 = ?", {surname})) return std::nullopt;
    return m_db.changes();
}

bool NameDatabase::ensureNameOriginsTable() {
    std::lock_guard guard(m_lock);
    return m_db.executeScript(kNameOriginsTable);
}

std::string NameDatabase::lastError() {
    std::lock_guard guard(m_lock);
    return m_db.lastError();
}

int NameDatabase::countNames() {
    std::lock_guard guard(m_lock);
    return std::atoi(m_db.query("SELECT count(*) FROM 生成名字").field(0, size_t{0}).c_str());
}

QueryResult NameDatabase::query(const std::string& sql, const std::vector<SqlValue>& params) {
    std::lock_guard guard(m_lock);
    return m_db.query(sql, params);
}

bool NameDatabase::execute(const std::string& sql, const std::vector<SqlValue>& params) {
    std::lock_guard guard(m_lock);
    return m_db.execute(sql, params);
}

std::vector<std::string> NameDatabase::tableNames() {
    std::lock_guard guard(m_lock);
    QueryResult r = m_db.query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                               "ORDER BY name");
    std::vector<std::string> names;
    for (auto& row : r.rows) names.push_back(row[0]);
    return names;
}

std::string StoreFailureMessage(const std::string& reason) {
    return "名字未能存入数据库，已停止生成：" + reason + "。已列出的名字都已保存；腾出磁盘空间后可以继续生成。";
}

NameRecord NameRecordFromRow(const QueryResult& r, size_t row) {
    NameRecord n;
    n.name = r.field(row, "名字");
    n.surname = r.field(row, "姓氏");
    n.mode = r.field(row, "模式");
    n.pinyin = r.field(row, "汉字拼音");
    n.elements = r.field(row, "汉字五行");
    n.strokes = r.field(row, "汉字笔画");
    n.kangxi = r.field(row, "康熙笔画");
    n.grids = r.field(row, "五格");
    n.score = std::atoi(r.field(row, "评分").c_str());
    return n;
}

} // namespace seldora
