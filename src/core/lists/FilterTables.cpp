#include "core/lists/FilterTables.h"

#include "core/text/ReplaceAll.h"

namespace seldora {

namespace {

// The tables keep line breaks as "<BR>"; a table cell shows one line.
std::string OneLine(std::string_view text) {
    std::string line = ReplaceAll(std::string(text), "<BR>", " ");
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

} // namespace

std::vector<NumberTableRow> NumberTableRows(NameDatabase& database, NumberTable table) {
    const QueryResult stored =
        database.isOpen() ? database.query(R"(SELECT yy, jx, "as", content FROM N81 ORDER BY rowid)")
                          : QueryResult{};
    const std::set<int> ticked = NumbersOfList(kGoodNumbers47);
    std::vector<NumberTableRow> rows;
    for (int i = 1; i <= kNumberCount; ++i) {
        const size_t at = static_cast<size_t>(i - 1);
        rows.push_back({i, OneLine(stored.field(at, size_t{0})), OneLine(stored.field(at, size_t{1})),
                        OneLine(stored.field(at, size_t{2})), OneLine(stored.field(at, size_t{3})),
                        table == NumberTable::Heaven || ticked.count(i) > 0});
    }
    return rows;
}

std::vector<TalentTableRow> TalentTableRows(NameDatabase& database) {
    std::vector<TalentTableRow> rows;
    if (!database.isOpen()) return rows;
    for (const auto& r : database.query("SELECT title, jx FROM SC ORDER BY rowid").rows) {
        const std::string jx = OneLine(r[1]);
        rows.push_back({r[0], jx, jx == "吉" || jx == "平"});
    }
    return rows;
}

std::string TickedNumbersText(const std::vector<NumberTableRow>& rows) {
    std::vector<int> numbers;
    for (const auto& r : rows)
        if (r.ticked) numbers.push_back(r.number);
    return NumberListText(numbers);
}

std::string TickedTitlesText(const std::vector<TalentTableRow>& rows) {
    std::vector<std::string> titles;
    for (const auto& r : rows)
        if (r.ticked) titles.push_back(r.title);
    return TitleListText(titles);
}

} // namespace seldora
