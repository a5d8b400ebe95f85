#include "tools/refdb/RecordFile.h"

#include "core/app/Files.h"

#include <algorithm>
#include <sstream>

namespace refdb {

namespace {

void TrimBlankEdges(std::vector<std::string>& lines) {
    auto blank = [](const std::string& s) { return s.find_first_not_of(" \t\r") == std::string::npos; };
    while (!lines.empty() && blank(lines.back())) lines.pop_back();
    auto firstText = std::find_if_not(lines.begin(), lines.end(), blank);
    lines.erase(lines.begin(), firstText);
}

} // namespace

std::string Record::joined(const std::string& name, const std::string& separator) const {
    auto it = fields.find(name);
    if (it == fields.end()) return {};
    std::string out;
    for (size_t i = 0; i < it->second.size(); ++i) {
        if (i) out += separator;
        out += it->second[i];
    }
    return out;
}

std::string Record::first(const std::string& name) const {
    auto it = fields.find(name);
    return it == fields.end() || it->second.empty() ? std::string{} : it->second.front();
}

std::vector<Record> ParseRecords(const std::string& text) {
    std::vector<Record> records;
    Record current;
    std::string field;
    auto finishField = [&] {
        if (!field.empty()) TrimBlankEdges(current.fields[field]);
        field.clear();
    };
    auto finishRecord = [&] {
        finishField();
        if (!current.fields.empty()) records.push_back(std::move(current));
        current = Record{};
    };
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "%%") {
            finishRecord();
            continue;
        }
        if (field.empty() && (line.empty() || line[0] == ';')) continue;
        if (!line.empty() && line[0] == '@') {
            finishField();
            if (current.fields.empty()) current.line = lineNo;
            auto space = line.find(' ');
            field = line.substr(1, space == std::string::npos ? std::string::npos : space - 1);
            auto& value = current.fields[field];
            value.clear();
            if (space != std::string::npos) value.push_back(line.substr(space + 1));
            continue;
        }
        current.fields[field].push_back(line);
    }
    finishRecord();
    return records;
}

std::vector<Record> ReadRecordFile(const std::filesystem::path& path) {
    auto bytes = seldora::ReadFileBytes(path);
    return bytes ? ParseRecords(*bytes) : std::vector<Record>{};
}

std::vector<Record> ReadRecordFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".rec") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<Record> all;
    for (const auto& f : files) {
        auto records = ReadRecordFile(f);
        all.insert(all.end(), std::make_move_iterator(records.begin()), std::make_move_iterator(records.end()));
    }
    return all;
}

} // namespace refdb
