#include "tools/refdb/EnglishNameLists.h"

#include "core/app/Files.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"

#include <sstream>

namespace refdb {

namespace {

constexpr std::string_view kSeparator = "，";

bool IsCapitalisedLatinWord(const std::string& word) {
    if (word.size() < 2 || word[0] < 'A' || word[0] > 'Z') return false;
    for (size_t i = 1; i < word.size(); ++i)
        if (word[i] < 'a' || word[i] > 'z') return false;
    return true;
}

bool IsHanText(const std::string& text) {
    bool han = !text.empty();
    seldora::ForEachCodePoint(text, [&](char32_t cp) { han = han && seldora::IsHanCodePoint(cp); });
    return han;
}

// The lists are shown and compared as GBK text, so every character must have a two-byte GBK form.
bool FitsGbk(const std::string& text) {
    return static_cast<int>(seldora::ToGbk(text).size()) == seldora::GbkLength(text);
}

} // namespace

EnglishNameEntry ParseEnglishNameLine(const std::string& line, std::string* error) {
    EnglishNameEntry entry;
    std::vector<std::string> parts;
    size_t start = 0;
    // Name, transcription and origin never hold the separator; the meaning may.
    while (parts.size() < 3) {
        const size_t at = line.find(kSeparator, start);
        if (at == std::string::npos) break;
        parts.push_back(line.substr(start, at - start));
        start = at + kSeparator.size();
    }
    parts.push_back(line.substr(start));
    auto fail = [&](const std::string& message) {
        *error = message;
        return EnglishNameEntry{};
    };
    if (parts.size() != 4) return fail("expected 名字，译名，来源，含义");
    for (const auto& part : parts)
        if (seldora::Trim(part) != part || part.empty()) return fail("an empty field or spaces around a field");
    if (!IsCapitalisedLatinWord(parts[0])) return fail("the name must be one capitalised Latin word: " + parts[0]);
    if (!IsHanText(parts[1])) return fail("the transcription must be Chinese characters: " + parts[1]);
    if (!FitsGbk(line)) return fail("a character without a GBK form");
    entry.name = parts[0];
    entry.transcription = parts[1];
    entry.origin = parts[2];
    entry.meaning = parts[3];
    entry.line = line;
    return entry;
}

std::vector<EnglishNameEntry> ReadEnglishNameFile(const std::filesystem::path& path, std::vector<std::string>* errors) {
    std::vector<EnglishNameEntry> entries;
    const auto bytes = seldora::ReadFileBytes(path);
    if (!bytes) {
        errors->push_back(path.string() + ": cannot be read");
        return entries;
    }
    std::istringstream in(*bytes);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::string error;
        EnglishNameEntry entry = ParseEnglishNameLine(line, &error);
        if (entry.name.empty()) {
            errors->push_back(path.string() + ":" + std::to_string(number) + ": " + error);
            continue;
        }
        entry.lineNumber = number;
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string EnglishNameListText(const std::vector<EnglishNameEntry>& entries) {
    std::string text;
    for (const auto& entry : entries) text += entry.line + "\n";
    return text;
}

bool WriteEnglishNameLists(const std::filesystem::path& data, const std::filesystem::path& out, std::string* error) {
    for (const auto& [source, target] : {std::pair{"male.txt", "english-male.txt"},
                                         std::pair{"female.txt", "english-female.txt"}}) {
        std::vector<std::string> errors;
        const auto entries = ReadEnglishNameFile(data / "english" / source, &errors);
        if (!errors.empty()) {
            *error = errors.front() + (errors.size() > 1 ? " (and " + std::to_string(errors.size() - 1) + " more)" : "");
            return false;
        }
        if (!seldora::WriteFileAtomically(out / target, EnglishNameListText(entries))) {
            *error = "cannot write " + (out / target).string();
            return false;
        }
    }
    return true;
}

} // namespace refdb
