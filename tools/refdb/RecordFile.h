#pragma once
// Reads the record files of data/ (format in data/README.md).
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace refdb {

struct Record {
    // Field name -> its lines, in file order. A field given twice keeps its last value.
    std::map<std::string, std::vector<std::string>> fields;
    int line = 0; // where the record starts, for messages

    bool has(const std::string& name) const { return fields.count(name) > 0; }
    // The lines joined with `separator`; "" for a missing field.
    std::string joined(const std::string& name, const std::string& separator) const;
    // The first line of the field, "" when missing.
    std::string first(const std::string& name) const;
};

std::vector<Record> ParseRecords(const std::string& utf8Text);
std::vector<Record> ReadRecordFile(const std::filesystem::path& path);
// Every *.rec file of a folder in file-name order, records in file order.
std::vector<Record> ReadRecordFolder(const std::filesystem::path& folder);

} // namespace refdb
