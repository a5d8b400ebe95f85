#include "core/app/IniFile.h"

#include "core/app/Files.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"

#include <sstream>

namespace seldora {

bool IniFile::load(const std::filesystem::path& path) {
    m_sections.clear();
    auto bytes = ReadFileBytes(path);
    if (!bytes) return false;
    parse(FromGbk(*bytes));
    return true;
}

bool IniFile::save(const std::filesystem::path& path) const { return WriteFileAtomically(path, ToGbk(toText())); }

void IniFile::parse(const std::string& utf8Text) {
    m_sections.clear();
    std::istringstream in(utf8Text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string t = Trim(line);
        if (!t.empty() && t.front() == '[' && t.back() == ']') {
            m_sections.push_back({Trim(t.substr(1, t.size() - 2)), true, line, {}});
            continue;
        }
        if (m_sections.empty()) m_sections.push_back({"", false, "", {}});
        Line entry{line, "", "", false, false};
        const auto eq = t.find('=');
        const bool comment = t.empty() || t[0] == ';' || t[0] == '#';
        if (m_sections.back().hasHeader && !comment && eq != std::string::npos) {
            entry.key = Trim(t.substr(0, eq));
            entry.value = Trim(t.substr(eq + 1));
            entry.isEntry = true;
        }
        m_sections.back().lines.push_back(std::move(entry));
    }
}

std::string IniFile::toText() const {
    std::string out;
    for (const auto& section : m_sections) {
        if (section.hasHeader) out += (section.header.empty() ? "[" + section.name + "]" : section.header) + "\r\n";
        for (const auto& line : section.lines)
            out += (line.edited ? line.key + "=" + line.value : line.raw) + "\r\n";
    }
    return out;
}

std::string IniFile::value(const std::string& section, const std::string& key) const {
    std::string found;
    for (const auto& s : m_sections)
        if (s.hasHeader && s.name == section)
            for (const auto& line : s.lines)
                if (line.isEntry && line.key == key) found = line.value;
    return found;
}

bool IniFile::contains(const std::string& section, const std::string& key) const {
    for (const auto& s : m_sections)
        if (s.hasHeader && s.name == section)
            for (const auto& line : s.lines)
                if (line.isEntry && line.key == key) return true;
    return false;
}

void IniFile::setValue(const std::string& section, const std::string& key, const std::string& value) {
    Section* last = nullptr;
    bool replaced = false;
    for (auto& s : m_sections) {
        if (!s.hasHeader || s.name != section) continue;
        last = &s;
        for (auto& line : s.lines)
            if (line.isEntry && line.key == key) {
                line.value = value;
                line.edited = true;
                replaced = true;
            }
    }
    if (replaced) return;
    if (!last) {
        m_sections.push_back({section, true, "", {}});
        last = &m_sections.back();
    }
    // After the section's last non-blank line, so the blank line before the next section stays there.
    auto at = last->lines.end();
    while (at != last->lines.begin() && Trim(std::prev(at)->raw).empty() && !std::prev(at)->edited) --at;
    last->lines.insert(at, Line{"", key, value, true, true});
}

} // namespace seldora
