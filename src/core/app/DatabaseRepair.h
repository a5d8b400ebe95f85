#pragma once
// A damaged database file: how it is found out without reading it all, and how it is replaced by a fresh
// one that keeps every row of the user's own tables that can still be read.
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace seldora {

// The tables that hold what the user made (the reference tables come back whole from the image).
const std::vector<std::string>& UserTables();

// Whether the file is shorter than its header says (page count × page size): a file cut off by a crash,
// a full disk or a copy that stopped. Costs one read of the first 100 bytes. A file with a log beside it
// is left to SQLite, which completes it from the log.
bool DatabaseFileTruncated(const std::filesystem::path& database);

struct SalvagedRows {
    std::string table;
    int saved = 0;
};

struct DatabaseRepairOutcome {
    std::filesystem::path movedTo;    // where the damaged file went; empty when it could not be moved
    std::vector<SalvagedRows> saved;  // per user table, in UserTables() order
    std::string error;                // why the repair failed; empty when it succeeded
};

// Copies every row of the user tables that `damaged` still gives, one row at a time (a broken page loses
// the rows on it, not the rest of the table), into the same tables of `fresh`, keeping their ids.
std::vector<SalvagedRows> SalvageUserRows(const std::filesystem::path& damaged, const std::filesystem::path& fresh);

// Sets the damaged database aside, writes a fresh one from the image and copies the user's rows over.
DatabaseRepairOutcome RepairDatabase(const std::filesystem::path& database, std::string_view image);

// What the user is told: the rows saved per table and where the damaged file went, or why it failed.
std::string RepairMessage(const DatabaseRepairOutcome& outcome);

// Why the fresh database could not be written, with the file and the remedy.
std::string DatabaseWriteProblem(const std::filesystem::path& database, const std::error_code& error);

} // namespace seldora
