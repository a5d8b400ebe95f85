#pragma once
// The rows behind a name list: stored names with their row numbers and an optional note, kept in the
// order they came and shown in the order of the last sort.
#include "core/db/NameRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace seldora {

class NameRows {
public:
    // 序号, 名字, 汉字拼音, 汉字五行, 汉字笔画, 康熙笔画, 五格, 评分 (the cells of ListRow).
    static constexpr int kColumns = 8;

    // Appends rows numbered after the rows already there; they come after the shown rows, sorted or not.
    void append(std::vector<NameRecord> records);
    void clear();
    size_t size() const { return m_order.size(); }

    // `row` counts in shown order.
    const NameRecord& record(size_t row) const { return m_rows[m_order[row]].record; }
    int number(size_t row) const { return m_rows[m_order[row]].number; }
    std::string cell(size_t row, int column) const;
    const std::string& note(size_t row) const { return m_rows[m_order[row]].note; }
    void setNote(size_t row, std::string note) { m_rows[m_order[row]].note = std::move(note); }

    // Sorts the shown order by a column, keeping the order of equal cells; a column outside 0..7 goes
    // back to the order the rows came in. Number columns compare as numbers, and the digits inside the
    // stroke and grid columns ("12-3-18") compare as numbers too.
    void sort(int column, bool ascending);
    // Sorts the shown order by a number for each row, `keys[number - 1]`, keeping the order of equal keys:
    // a column the rows do not hold.
    void sortByKeys(const std::vector<int>& keys, bool ascending);

private:
    struct Row {
        NameRecord record;
        int number;
        std::string note;
    };
    std::vector<Row> m_rows;
    std::vector<uint32_t> m_order;
};

} // namespace seldora
