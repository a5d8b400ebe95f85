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
    Section* current = nullptr;
    while (std::getline(in, line)) {
        std::string t = Trim(line);
        if (t.empty() || t[0] == ';' || t[0] == '#') continue;
        if (t.front() == '[' && t.back() == ']') {
            std::string name = Trim(t.substr(1, t.size() - 2));
            current = find(name);
            if (!current) {
                m_sections.push_back({name, {}});
                current = &m_sections.back();
            }
            continue;
        }
        auto eq = t.find('=');
        if (!current || eq == std::string::npos) continue;
        std::string key = Trim(t.substr(0, eq));
        std::string value = Trim(t.substr(eq + 1));
        bool replaced = false;
        for (auto& [k, v] : current->entries)
            if (k == key) {
                v = value;
                replaced = true;
            }
        if (!replaced) current->entries.emplace_back(key, value);
    }
}

std::string IniFile::toText() const {
    std::string out;
    for (const auto& section : m_sections) {
        out += "[" + section.name + "]\r\n";
        for (const auto& [k, v] : section.entries) out += k + "=" + v + "\r\n";
    }
    return out;
}

std::string IniFile::value(const std::string& section, const std::string& key) const {
    if (const Section* s = find(section))
        for (const auto& [k, v] : s->entries)
            if (k == key) return v;
    return {};
}

bool IniFile::contains(const std::string& section, const std::string& key) const {
    if (const Section* s = find(section))
        for (const auto& entry : s->entries)
            if (entry.first == key) return true;
    return false;
}

void IniFile::setValue(const std::string& section, const std::string& key, const std::string& value) {
    Section* s = find(section);
    if (!s) {
        m_sections.push_back({section, {}});
        s = &m_sections.back();
    }
    for (auto& [k, v] : s->entries)
        if (k == key) {
            v = value;
            return;
        }
    s->entries.emplace_back(key, value);
}

IniFile::Section* IniFile::find(const std::string& section) {
    for (auto& s : m_sections)
        if (s.name == section) return &s;
    return nullptr;
}

const IniFile::Section* IniFile::find(const std::string& section) const {
    for (const auto& s : m_sections)
        if (s.name == section) return &s;
    return nullptr;
}

} // namespace seldora
