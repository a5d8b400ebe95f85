#include "tools/refdb/WubiCodes.h"

#include "core/db/Sqlite.h"

namespace refdb {

std::map<std::string, std::string> ReadWubiCodes(const std::filesystem::path& tableDb) {
    std::map<std::string, std::string> codes;
    seldora::SqliteConnection db;
    if (!db.open(tableDb)) return codes;
    // The "goucima" table holds the full code of every character; the phrase table only its shortcuts.
    auto rows = db.query("SELECT zi, goucima FROM goucima");
    for (size_t i = 0; i < rows.rowCount(); ++i) codes[rows.rows[i][0]] = rows.rows[i][1];
    return codes;
}

std::filesystem::path FindWubiTable() {
    for (const char* path : {"/usr/share/ibus-table/tables/wubi-jidian86.db",
                             "/usr/share/ibus-table/tables/wubi-haifeng86.db"})
        if (std::filesystem::exists(path)) return path;
    return "/usr/share/ibus-table/tables/wubi-jidian86.db";
}

} // namespace refdb
