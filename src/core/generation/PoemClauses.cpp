#include "core/generation/PoemClauses.h"

#include "core/generation/CharacterPairs.h"
#include "core/text/Utf8.h"

namespace seldora {

std::vector<ClauseRow> PoemCharacterRows(std::string_view text) {
    std::vector<ClauseRow> rows;
    for (std::string& clause : PoemClauses(text)) {
        ClauseRow row;
        size_t pos = 0;
        while (pos < clause.size()) {
            const size_t start = pos;
            const char32_t cp = DecodeUtf8(clause, pos);
            if (!IsHanCodePoint(cp)) continue;
            row.written.push_back(clause.substr(start, pos - start));
            if (IsNameCharacter(cp)) row.characters.push_back(row.written.back());
        }
        if (row.written.empty()) continue;
        row.clause = std::move(clause);
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace seldora
