#include "core/lists/FilterRun.h"

#include "core/db/LikePattern.h"

#include <cstdlib>

namespace seldora {

namespace {

constexpr const char* kColumns = "ID, 名字, 姓氏, 模式, 汉字拼音, 汉字五行, 汉字笔画, 康熙笔画, 五格, 评分";

NameRecord TakeRecord(std::vector<std::string>& row) {
    NameRecord r;
    r.name = std::move(row[1]);
    r.surname = std::move(row[2]);
    r.mode = std::move(row[3]);
    r.pinyin = std::move(row[4]);
    r.elements = std::move(row[5]);
    r.strokes = std::move(row[6]);
    r.kangxi = std::move(row[7]);
    r.grids = std::move(row[8]);
    r.score = std::atoi(row[9].c_str());
    return r;
}

} // namespace

FilterRun::FilterRun(NameDatabase& database, StoredNamesQuery query, Test keep)
    : m_db(database), m_query(std::move(query)), m_keep(std::move(keep)) {
    if (!m_db.isOpen()) {
        m_finished = true;
        return;
    }
    const QueryResult count = m_db.query("SELECT count(*) FROM 生成名字 WHERE " + whereClause(), whereValues());
    m_total = std::atoi(count.field(0, size_t{0}).c_str());
    m_finished = m_total == 0;
}

std::string FilterRun::whereClause() const {
    std::string where = "姓氏 = ?";
    if (m_query.scoreAbove) where += " AND 评分 > ?";
    if (m_query.modeContaining) where += " AND 模式 LIKE ? ESCAPE '\\'";
    return where;
}

std::vector<SqlValue> FilterRun::whereValues() const {
    std::vector<SqlValue> values{m_query.surname};
    if (m_query.scoreAbove) values.emplace_back(*m_query.scoreAbove);
    if (m_query.modeContaining) values.emplace_back(LikeContaining(*m_query.modeContaining));
    return values;
}

std::vector<NameRecord> FilterRun::step(int rows) {
    std::vector<NameRecord> kept;
    if (m_finished || rows <= 0) return kept;
    std::string sql = std::string("SELECT ") + kColumns + " FROM 生成名字 WHERE " + whereClause();
    std::vector<SqlValue> values = whereValues();
    if (m_after) {
        sql += " AND (评分 < ? OR (评分 = ? AND ID > ?))";
        values.insert(values.end(), {m_after->first, m_after->first, m_after->second});
    }
    sql += " ORDER BY 评分 DESC, ID LIMIT ?";
    values.emplace_back(int64_t{rows});
    QueryResult page = m_db.query(sql, values);
    for (auto& row : page.rows) {
        m_after = {std::atoll(row[9].c_str()), std::atoll(row[0].c_str())};
        NameRecord record = TakeRecord(row);
        ++m_examined;
        if (m_keep(record)) kept.push_back(std::move(record));
    }
    if (static_cast<int>(page.rowCount()) < rows) m_finished = true;
    return kept;
}

std::vector<NameRecord> FilterRun::runAll(const std::atomic<bool>* stop, int pageRows) {
    std::vector<NameRecord> kept;
    while (!finished() && !(stop && *stop)) {
        std::vector<NameRecord> more = step(pageRows);
        kept.insert(kept.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    return kept;
}

} // namespace seldora
