#include "core/generation/PoemLibrary.h"

#include "core/db/LikePattern.h"
#include "core/db/NameDatabase.h"

namespace seldora {

std::vector<std::string> PoemLibrary::column(const std::string& sql, const std::vector<SqlValue>& params) {
    QueryResult rows = m_db.query(sql, params);
    std::vector<std::string> out;
    out.reserve(rows.rowCount());
    for (auto& row : rows.rows) out.push_back(std::move(row.at(0)));
    return out;
}

std::vector<std::string> PoemLibrary::poetsOf(const std::string& dynasty) {
    // First appearance decides the order, so a dynasty's best known poets come first.
    if (dynasty == kAllDynasties) return column("SELECT 诗人 FROM 诗词 GROUP BY 诗人 ORDER BY MIN(rowid)", {});
    auto poets = column("SELECT 诗人 FROM 诗词 WHERE 朝代 = ? GROUP BY 诗人 ORDER BY MIN(rowid)", {dynasty});
    if (poets.empty() && !dynasty.empty())
        poets = column("SELECT 诗人 FROM 诗词 WHERE 朝代 LIKE ? ESCAPE '\\' GROUP BY 诗人 ORDER BY MIN(rowid)",
                       {LikeContaining(dynasty)});
    return poets;
}

std::vector<std::string> PoemLibrary::titlesOf(const std::string& poet) {
    auto titles = column("SELECT 诗名 FROM 诗词 WHERE 诗人 = ? GROUP BY 诗名 ORDER BY MIN(rowid)", {poet});
    if (titles.empty() && !poet.empty())
        titles = column("SELECT 诗名 FROM 诗词 WHERE 诗人 LIKE ? ESCAPE '\\' GROUP BY 诗名 ORDER BY MIN(rowid)",
                        {LikeContaining(poet)});
    return titles;
}

std::optional<PoemEntry> PoemLibrary::poem(const std::string& poet, const std::string& title) {
    QueryResult rows = m_db.query("SELECT 朝代, 诗人, 诗名, 诗句 FROM 诗词 WHERE 诗名 = ? AND 诗人 = ? "
                                  "ORDER BY rowid LIMIT 1",
                                  {title, poet});
    if (rows.rowCount() == 0)
        rows = m_db.query("SELECT 朝代, 诗人, 诗名, 诗句 FROM 诗词 WHERE 诗名 LIKE ? ESCAPE '\\' "
                          "AND 诗人 LIKE ? ESCAPE '\\' ORDER BY rowid LIMIT 1",
                          {EscapeLike(title) + "%", LikeContaining(poet)});
    if (rows.rowCount() == 0) return std::nullopt;
    const auto& r = rows.rows.front();
    return PoemEntry{r.at(0), r.at(1), r.at(2), r.at(3)};
}

} // namespace seldora
