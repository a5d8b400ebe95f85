#pragma once
// Wubi (86) codes of single characters from the tables of Debian's ibus-table-wubi.
#include <filesystem>
#include <map>
#include <string>

namespace refdb {

// Character -> its full Wubi code ("江" -> "iag"); empty when the table cannot be read.
std::map<std::string, std::string> ReadWubiCodes(const std::filesystem::path& tableDb);

// The first ibus-table Wubi database found in the usual places.
std::filesystem::path FindWubiTable();

} // namespace refdb
