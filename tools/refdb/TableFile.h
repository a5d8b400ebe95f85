#pragma once
// Reads the tab-separated tables of data/ (*.tsv): one row a line, '#' starts a comment line.
#include <filesystem>
#include <string>
#include <vector>

namespace refdb {

using TableRow = std::vector<std::string>;

// Rows of the text; blank lines and lines starting with '#' are skipped, a trailing '\r' is dropped.
std::vector<TableRow> ParseTable(const std::string& utf8Text);
// The rows of a file; no rows when it cannot be read.
std::vector<TableRow> ReadTableFile(const std::filesystem::path& path);

// The field at `index`, "" when the row is shorter.
inline const std::string& Field(const TableRow& row, size_t index) {
    static const std::string empty;
    return index < row.size() ? row[index] : empty;
}

} // namespace refdb
