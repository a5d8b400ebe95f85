#pragma once
// Where the characters of a poetry name come from: every character chosen in the poetry window keeps the
// poem and clause it was chosen in, and every stored poetry name keeps those of its given-name characters
// in the table 名字出处 (名字, 汉字, 诗名, 诗人, 诗句).
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace seldora {

class NameDatabase;

struct CharacterOrigin {
    std::string character;
    std::string title, poet, clause;

    bool operator==(const CharacterOrigin&) const = default;
};

// The characters chosen so far and where each was chosen; a character chosen again keeps its first place.
class ChosenOrigins {
public:
    void remember(const CharacterOrigin& origin) { m_origins.try_emplace(origin.character, origin); }
    void clear() { m_origins.clear(); }
    // The origins of the given-name characters of `givenName` that were chosen, in name order (a character
    // typed by hand has none).
    std::vector<CharacterOrigin> originsOf(std::string_view givenName) const;

private:
    std::map<std::string, CharacterOrigin> m_origins;
};

// Replaces the origins of a full name with `origins`. The caller holds the database lock (and usually a
// transaction). Returns false when the statements fail.
bool StoreNameOrigins(NameDatabase& database, const std::string& fullName,
                      const std::vector<CharacterOrigin>& origins);
// The stored origins of a full name in given-name order; empty when it has none.
std::vector<CharacterOrigin> NameOriginsOf(NameDatabase& database, const std::string& fullName);

// One line per character: "明：《静夜思》李白 · 举头望明月".
std::string NameOriginTooltip(const std::vector<CharacterOrigin>& origins);
// The report section "名字出处" quoting each character's clause (HTML, texts escaped); empty without origins.
std::string NameOriginSection(const std::vector<CharacterOrigin>& origins);

} // namespace seldora
