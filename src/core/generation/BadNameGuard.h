#pragma once
// The guard against unwanted names: characters of bad meaning (death, illness, crude words) that a given
// name should not hold, and full names that sound like something nobody wants to be called.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace seldora {

struct BadNameEntry {
    bool wholeName = false; // a full name ("名") rather than one character ("字")
    std::string text;
    std::string reason;
};

class BadNameGuard {
public:
    // Reads the table: "字" or "名", the text and the reason, separated by tabs; "#" starts a comment line.
    // A line that is none of these is reported in `problems` ("line 12: …") and left out.
    static BadNameGuard Parse(std::string_view table, std::vector<std::string>* problems = nullptr);
    // The table the program carries.
    static const BadNameGuard& Shipped();

    // Why a full name should be skipped: a character of its given name (the surname is the family's and
    // is never held against it) or the whole name. nullopt when nothing is against it.
    std::optional<std::string> reasonFor(std::string_view fullName, std::string_view surname) const;

    const std::vector<BadNameEntry>& entries() const { return m_entries; }

private:
    std::vector<BadNameEntry> m_entries;
    std::unordered_map<std::string, size_t> m_characters, m_names; // text → entry
};

} // namespace seldora
