// Cutting a poem into clauses and the character rows of the poetry window.
#include "FuzzEntries.h"
#include "core/generation/CharacterPairs.h"
#include "core/generation/PoemClauses.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"

#include <algorithm>

namespace seldora::fuzz {

namespace {

// Dropping a space from broken bytes may join the bytes around it into a full-width mark, so those are
// only looked for in valid text.
bool HasSeparator(const std::string& clause, bool fullWidthToo) {
    for (const char* mark : {",", ".", "?", "\r\n"})
        if (clause.find(mark) != std::string::npos) return true;
    if (fullWidthToo)
        for (const char* mark : {"，", "。", "？"})
            if (clause.find(mark) != std::string::npos) return true;
    return false;
}

bool HasSpace(const std::string& clause) {
    bool space = false;
    ForEachCodePoint(clause, [&](char32_t cp) { space = space || IsSpaceCodePoint(cp); });
    return space;
}

} // namespace

void FuzzPoemClauses(std::string_view bytes) {
    const bool validInput = IsValidUtf8(bytes);
    const std::vector<std::string> clauses = PoemClauses(bytes);
    for (const std::string& clause : clauses) {
        Require(!HasSeparator(clause, validInput), "no clause holds a separator or a line break");
        if (validInput) {
            Require(IsValidUtf8(clause), "the clauses of valid UTF-8 are valid UTF-8");
            Require(!HasSpace(clause), "no clause of valid UTF-8 holds a space");
        }
    }
    for (const ClauseRow& row : PoemCharacterRows(bytes)) {
        Require(!row.written.empty(), "every row has a Chinese character");
        Require(row.characters.size() <= row.written.size(), "a row offers no character it does not show");
        Require(std::find(clauses.begin(), clauses.end(), row.clause) != clauses.end(),
                "every row is a clause");
        std::string joined;
        for (const std::string& character : row.characters) {
            Require(IsGbkHanziText(character) && Utf8Length(character) == 1,
                    "every box holds one GBK character");
            joined += character;
        }
        Require(joined == ExtractChineseCharacters(row.clause), "a row's boxes are its clause's characters");
    }
}

} // namespace seldora::fuzz
