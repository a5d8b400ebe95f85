// The rows behind the name lists: numbering, sorting by each column, notes that follow their rows.
#include "core/lists/NameRows.h"
#include "core/lists/ListExport.h"

#include <gtest/gtest.h>

#include <set>

using namespace seldora;

namespace {

NameRecord Record(std::string name, std::string strokes, std::string grids, int score) {
    return {std::move(name), "张", "高分", "zhāng ", "火-金", strokes, strokes, std::move(grids), score};
}

std::vector<std::string> Column(const NameRows& rows, int column) {
    std::vector<std::string> cells;
    for (size_t i = 0; i < rows.size(); ++i) cells.push_back(rows.cell(i, column));
    return cells;
}

NameRows Sample() {
    NameRows rows;
    rows.append({Record("张乙", "7-10", "12,14,21,19,32", 88), Record("张甲", "7-9", "8,14,21,19,32", 95),
                 Record("张丙", "7-9", "12,9,21,19,32", 88)});
    return rows;
}

} // namespace

TEST(NameRowsTest, CellsAreTheCellsOfAListRowNumberedInArrivalOrder) {
    NameRows rows = Sample();
    rows.append({Record("张丁", "7-2", "1,1,1,1,1", 60)});
    ASSERT_EQ(rows.size(), 4u);
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::vector<std::string> expected = ListRow(static_cast<int>(i) + 1, rows.record(i));
        for (int c = 0; c < NameRows::kColumns; ++c) EXPECT_EQ(rows.cell(i, c), expected[static_cast<size_t>(c)]);
    }
}

TEST(NameRowsTest, SortsEachColumnKeepingTheOrderOfEqualCells) {
    struct Case {
        int column;
        bool ascending;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {0, false, {"张丙", "张甲", "张乙"}},
        {7, true, {"张乙", "张丙", "张甲"}},       // 88, 88 in arrival order, then 95
        {7, false, {"张甲", "张乙", "张丙"}},      // equal scores keep arrival order going down too
        {4, true, {"张甲", "张丙", "张乙"}},       // 7-9 before 7-10: digits compare as numbers
        {6, true, {"张甲", "张丙", "张乙"}},       // 8,… before 12,9,… before 12,14,…
        {-1, true, {"张乙", "张甲", "张丙"}},      // no column: arrival order
    };
    for (const Case& c : cases) {
        NameRows rows = Sample();
        rows.sort(c.column, c.ascending);
        EXPECT_EQ(Column(rows, 1), c.names) << "column " << c.column << (c.ascending ? " up" : " down");
    }
}

TEST(NameRowsTest, NotesAndNumbersFollowTheirRowsThroughASort) {
    NameRows rows = Sample();
    rows.setNote(0, "出自《静夜思》");
    rows.sort(7, false);
    EXPECT_EQ(rows.cell(1, 1), "张乙");
    EXPECT_EQ(rows.cell(1, 0), "1");
    EXPECT_EQ(rows.note(1), "出自《静夜思》");
    EXPECT_TRUE(rows.note(0).empty());
    // Rows arriving after a sort come after the shown rows and go on with the numbers.
    rows.append({Record("张戊", "1-1", "1,1,1,1,1", 99)});
    EXPECT_EQ(rows.cell(3, 1), "张戊");
    EXPECT_EQ(rows.cell(3, 0), "4");
}

TEST(NameRowsTest, EverySortOfAManyRowTableIsAnOrderedPermutation) {
    NameRows rows;
    std::vector<NameRecord> records;
    for (int i = 0; i < 2000; ++i)
        records.push_back(Record("张" + std::to_string(i * 7919 % 2000), std::to_string(i % 13) + "-" + std::to_string(i % 29),
                                 std::to_string(i % 31) + ",5", 50 + i * 37 % 50));
    rows.append(records);
    for (int column = 0; column < NameRows::kColumns; ++column) {
        for (bool ascending : {true, false}) {
            rows.sort(column, ascending);
            std::set<std::string> numbers;
            for (size_t i = 0; i < rows.size(); ++i) numbers.insert(rows.cell(i, 0));
            EXPECT_EQ(numbers.size(), rows.size()) << "column " << column;
            for (size_t i = 1; i < rows.size(); ++i) {
                const int before = std::stoi(rows.cell(i - 1, 0));
                const int after = std::stoi(rows.cell(i, 0));
                if (column == 0) {
                    EXPECT_EQ(before < after, ascending);
                    continue;
                }
                // Neighbours sorted alone, either way round: out of order they would swap, and equal
                // ones keep the order they arrived in.
                const auto firstOf = [&](const NameRecord& a, const NameRecord& b) {
                    NameRows pair;
                    pair.append({a, b});
                    pair.sort(column, ascending);
                    return pair.record(0);
                };
                const NameRecord& a = rows.record(i - 1);
                const NameRecord& b = rows.record(i);
                EXPECT_EQ(firstOf(a, b), a) << "column " << column << " row " << i;
                if (firstOf(b, a) == b) {
                    EXPECT_LT(before, after) << "column " << column << " row " << i;
                }
            }
        }
    }
}

TEST(NameRowsTest, SortsByKeysOfTheirOwnKeepingTheOrderOfEqualKeys) {
    NameRows rows = Sample();
    // The keys follow the arrival order, whatever the shown order is.
    rows.sort(1, true);
    rows.sortByKeys({70, 90, 70}, false);
    EXPECT_EQ(Column(rows, 1), (std::vector<std::string>{"张甲", "张乙", "张丙"}));
    rows.sortByKeys({70, 90, 70}, true);
    EXPECT_EQ(Column(rows, 1), (std::vector<std::string>{"张乙", "张丙", "张甲"}));
    EXPECT_EQ(Column(rows, 0), (std::vector<std::string>{"1", "3", "2"})) << "the numbers stay with their rows";
    rows.sortByKeys({1}, true);
    EXPECT_EQ(Column(rows, 1), (std::vector<std::string>{"张乙", "张甲", "张丙"})) << "too few keys: arrival order";
}
