#include "core/lists/FilterRun.h"

#include "core/db/LikePattern.h"

#include <cstdlib>
#include <iterator>

namespace seldora {

namespace {

constexpr const char* kColumns = "名字, 姓氏, 模式, 汉字拼音, 汉字五行, 汉字笔画, 康熙笔画, 五格, 评分";

NameRecord RecordAt(const SqliteStatement& row) {
    return {row.text(0), row.text(1), row.text(2), row.text(3), row.text(4),
            row.text(5), row.text(6), row.text(7), static_cast<int>(row.integer(8))};
}

} // namespace

FilterRun::FilterRun(NameDatabase& database, StoredNamesQuery query, Test keep)
    : m_db(database), m_keep(std::move(keep)) {
    std::string where = "姓氏 = ?";
    std::vector<SqlValue> values{query.surname};
    if (query.scoreAbove) {
        where += " AND 评分 > ?";
        values.emplace_back(*query.scoreAbove);
    }
    if (query.modeContaining) {
        where += " AND 模式 LIKE ? ESCAPE '\\'";
        values.emplace_back(LikeContaining(*query.modeContaining));
    }
    std::lock_guard guard(m_db.lock());
    if (!m_db.isOpen()) {
        m_finished = true;
        return;
    }
    const QueryResult count = m_db.query("SELECT count(*) FROM 生成名字 WHERE " + where, values);
    m_total = std::atoi(count.field(0, size_t{0}).c_str());
    m_rows = m_db.connection().prepare(std::string("SELECT ") + kColumns + " FROM 生成名字 WHERE " + where +
                                       " ORDER BY 评分 DESC, ID");
    m_finished = m_total == 0 || !m_rows.valid();
    if (!m_finished) m_rows.bind(values);
}

std::vector<NameRecord> FilterRun::step(int rows) {
    std::vector<NameRecord> kept;
    if (m_finished) return kept;
    // The statement takes turns with the other threads' database sequences.
    std::lock_guard guard(m_db.lock());
    for (int i = 0; i < rows; ++i) {
        if (!m_rows.step()) {
            m_finished = true;
            m_rows = SqliteStatement{};
            break;
        }
        NameRecord record = RecordAt(m_rows);
        ++m_examined;
        if (m_keep(record)) kept.push_back(std::move(record));
    }
    return kept;
}

std::vector<NameRecord> FilterRun::runAll(const std::atomic<bool>* stop, int stepRows) {
    std::vector<NameRecord> kept;
    while (!finished() && !(stop && *stop)) {
        std::vector<NameRecord> more = step(stepRows);
        kept.insert(kept.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    return kept;
}

} // namespace seldora
