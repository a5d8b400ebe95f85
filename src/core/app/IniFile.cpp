#include "core/app/IniFile.h"

#include "core/app/Files.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"

#include <sstream>
#include <utility>

namespace seldora {

bool IniFile::load(const std::filesystem::path& path) {
    m_sections.clear();
    auto bytes = ReadFileBytes(path);
    if (!bytes) return false;
    parse(FromGbk(*bytes));
    return true;
}

bool IniFile::save(const std::filesystem::path& path, std::error_code* error) const {
    return WriteFileAtomically(path, ToGbk(toText()), error);
}

void IniFile::parse(const std::string& utf8Text) {
    m_sections.clear();
    m_sections.push_back({});
    std::istringstream in(utf8Text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string t = Trim(line);
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
            m_sections.push_back({Trim(t.substr(1, t.size() - 2)), {Line{line}}, true});
            continue;
        }
        Line kept{line};
        const auto eq = t.find('=');
        if (m_sections.back().headed && !t.empty() && t[0] != ';' && t[0] != '#' && eq != std::string::npos) {
            kept.entry = true;
            kept.key = Trim(t.substr(0, eq));
            kept.value = Trim(t.substr(eq + 1));
        }
        m_sections.back().lines.push_back(std::move(kept));
    }
}

std::string IniFile::toText() const {
    std::string out;
    for (const auto& section : m_sections)
        for (const auto& line : section.lines) out += line.text + "\r\n";
    return out;
}

std::string IniFile::value(const std::string& section, const std::string& key) const {
    const Line* line = findEntry(section, key);
    return line ? line->value : std::string{};
}

bool IniFile::contains(const std::string& section, const std::string& key) const {
    return findEntry(section, key) != nullptr;
}

void IniFile::setValue(const std::string& section, const std::string& key, const std::string& value) {
    const Line written{key + "=" + value, key, value, true};
    if (Line* line = findEntry(section, key)) {
        *line = written;
        return;
    }
    for (auto& s : m_sections) {
        if (!s.headed || s.name != section) continue;
        // After the section's last key, so that comments and blank lines closing the section stay last.
        auto at = s.lines.end();
        for (auto it = s.lines.begin(); it != s.lines.end(); ++it)
            if (it->entry || it == s.lines.begin()) at = it + 1;
        s.lines.insert(at, written);
        return;
    }
    m_sections.push_back({section, {Line{"[" + section + "]"}, written}, true});
}

const IniFile::Line* IniFile::findEntry(const std::string& section, const std::string& key) const {
    const Line* found = nullptr;
    for (const auto& s : m_sections)
        if (s.headed && s.name == section)
            for (const auto& line : s.lines)
                if (line.entry && line.key == key) found = &line;
    return found;
}

IniFile::Line* IniFile::findEntry(const std::string& section, const std::string& key) {
    return const_cast<Line*>(std::as_const(*this).findEntry(section, key));
}

} // namespace seldora
