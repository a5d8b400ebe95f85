#pragma once
// The rows of the three small tables of the numerology filter: the 81 numbers (for the 天格 box and for
// one of the four grid boxes) and the three-talent configurations, each row with its first tick.
#include "core/db/NameDatabase.h"
#include "core/numerology/AcceptedLists.h"

#include <string>
#include <vector>

namespace seldora {

struct NumberTableRow {
    int number = 0;
    std::string yy, jx, as, content; // one line each
    bool ticked = false;
};

// Rows 1 to 81 with the texts of the i-th row of N81 in stored order (empty where the table is short).
// The 天格 table opens with every row ticked, a grid's table with the numbers of kGoodNumbers47,
// whatever its box holds.
std::vector<NumberTableRow> NumberTableRows(NameDatabase& database, NumberTable table);

struct TalentTableRow {
    std::string title, jx;
    bool ticked = false;
};

// One row per row of SC in stored order; the 吉 and 平 ones ticked.
std::vector<TalentTableRow> TalentTableRows(NameDatabase& database);

// What "确定" writes: the ticked numbers or titles in list order, each followed by ",".
std::string TickedNumbersText(const std::vector<NumberTableRow>& rows);
std::string TickedTitlesText(const std::vector<TalentTableRow>& rows);

} // namespace seldora
