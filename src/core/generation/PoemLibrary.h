#pragma once
// The poems of the poetry window, read from the table 诗词: the poets of a dynasty, the titles of a poet
// and one poem, each query falling back to a looser match when the exact one finds nothing.
#include "core/db/Sqlite.h"

#include <optional>
#include <string>
#include <vector>

namespace seldora {

class NameDatabase;

// The dynasty text of the button that lists every poet.
inline constexpr const char* kAllDynasties = "全部";

struct PoemEntry {
    std::string dynasty, poet, title, text;
};

class PoemLibrary {
public:
    explicit PoemLibrary(NameDatabase& database) : m_db(database) {}

    // Every poet of the dynasty once, in table order; "全部" lists every poet of the table. A dynasty no
    // row has exactly is looked for inside the dynasty texts.
    std::vector<std::string> poetsOf(const std::string& dynasty);
    // The titles of a poet once each, in table order; a poet no row has exactly is looked for inside the
    // poet texts.
    std::vector<std::string> titlesOf(const std::string& poet);
    // The first poem of that poet with that title; without one, the first whose title begins with
    // `title` and whose poet contains `poet`.
    std::optional<PoemEntry> poem(const std::string& poet, const std::string& title);

private:
    std::vector<std::string> column(const std::string& sql, const std::vector<SqlValue>& params);

    NameDatabase& m_db;
};

} // namespace seldora
