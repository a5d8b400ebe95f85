#include "core/generation/BadNameGuard.h"

#include "core/app/EmbeddedData.h"
#include "core/text/Utf8.h"

namespace seldora {

namespace {

std::vector<std::string_view> Split(std::string_view line, char separator) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (size_t at; (at = line.find(separator, start)) != std::string_view::npos; start = at + 1)
        out.push_back(line.substr(start, at - start));
    out.push_back(line.substr(start));
    return out;
}

} // namespace

BadNameGuard BadNameGuard::Parse(std::string_view table, std::vector<std::string>* problems) {
    BadNameGuard guard;
    int number = 0;
    for (std::string_view line : Split(table, '\n')) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const auto fields = Split(line, '\t');
        const bool known = fields.size() == 3 && (fields[0] == "字" || fields[0] == "名");
        if (!known || fields[1].empty() || fields[2].empty()) {
            if (problems) problems->push_back("line " + std::to_string(number) + ": " + std::string(line));
            continue;
        }
        BadNameEntry entry{fields[0] == "名", std::string(fields[1]), std::string(fields[2])};
        auto& index = entry.wholeName ? guard.m_names : guard.m_characters;
        if (!index.emplace(entry.text, guard.m_entries.size()).second) {
            if (problems) problems->push_back("line " + std::to_string(number) + ": twice: " + entry.text);
            continue;
        }
        guard.m_entries.push_back(std::move(entry));
    }
    return guard;
}

const BadNameGuard& BadNameGuard::Shipped() {
    static const BadNameGuard guard = Parse(EmbeddedBadNames());
    return guard;
}

std::optional<std::string> BadNameGuard::reasonFor(std::string_view fullName,
                                                   std::string_view surname) const {
    const std::string name = RemoveSpaces(fullName);
    if (auto it = m_names.find(name); it != m_names.end())
        return "“" + name + "”" + m_entries[it->second].reason;
    const std::string family = RemoveSpaces(surname);
    const std::string_view given =
        name.rfind(family, 0) == 0 ? std::string_view(name).substr(family.size()) : std::string_view(name);
    for (const std::string& c : Utf8Characters(given))
        if (auto it = m_characters.find(c); it != m_characters.end())
            return "“" + c + "”：" + m_entries[it->second].reason;
    return std::nullopt;
}

} // namespace seldora
