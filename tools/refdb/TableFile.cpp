#include "tools/refdb/TableFile.h"

#include "core/app/Files.h"

#include <sstream>

namespace refdb {

std::vector<TableRow> ParseTable(const std::string& text) {
    std::vector<TableRow> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        TableRow row;
        size_t start = 0;
        while (true) {
            const size_t tab = line.find('\t', start);
            row.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<TableRow> ReadTableFile(const std::filesystem::path& path) {
    auto bytes = seldora::ReadFileBytes(path);
    return bytes ? ParseTable(*bytes) : std::vector<TableRow>{};
}

} // namespace refdb
