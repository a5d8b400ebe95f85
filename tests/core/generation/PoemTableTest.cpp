// The poems the program carries, every row of them: readable text, characters that can be picked only
// when a name can be scored with them, and each poem once.
#include "core/chars/CharTables.h"
#include "core/generation/PoemClauses.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"
#include "support/ShippedDatabase.h"

#include <gtest/gtest.h>

#include <map>
#include <unordered_set>

using namespace seldora;

namespace {

bool Unreadable(char32_t cp) {
    return cp == 0xFFFD || (cp >= 0xE000 && cp <= 0xF8FF) || cp >= 0xF0000;
}

std::u32string HanOf(const std::string& text) {
    std::u32string han;
    ForEachCodePoint(text, [&han](char32_t cp) {
        if (IsHanCodePoint(cp)) han += cp;
    });
    return han;
}

} // namespace

TEST(PoemTable, EveryPoemIsReadablePickableWhereScorableAndStoredOnce) {
    test::ShippedDatabase shipped;
    const QueryResult poems = shipped.db().query("SELECT 诗人, 诗名, 诗句 FROM 诗词 ORDER BY rowid");
    ASSERT_GT(poems.rowCount(), 10000u);
    const CharTables& tables = CharTables::embedded();
    std::unordered_set<std::u32string> texts;
    std::map<std::pair<std::string, size_t>, std::vector<std::u32string>> byPoet;
    for (const auto& row : poems.rows) {
        const std::string label = row[0] + "《" + row[1] + "》";
        for (const std::string& field : row) {
            bool unreadable = false;
            ForEachCodePoint(field, [&unreadable](char32_t cp) { unreadable = unreadable || Unreadable(cp); });
            EXPECT_FALSE(unreadable) << label;
        }
        for (const ClauseRow& clause : PoemCharacterRows(row[2]))
            for (const std::string& c : clause.characters) {
                size_t pos = 0;
                const char32_t cp = DecodeUtf8(c, pos);
                EXPECT_TRUE(IsGbkHanzi(cp) && tables.element(cp) >= 0 && tables.plain(cp) > 0 &&
                            tables.kangxi(cp) > 0 && !tables.readings(cp).empty())
                    << c << " in " << label;
            }
        const std::u32string han = HanOf(row[2]);
        EXPECT_TRUE(texts.insert(han).second) << label << " holds the text of an earlier poem";
        // Another edition of the same poem: same poet, same length, at most one character in twenty changed.
        auto& kin = byPoet[{row[0], han.size()}];
        for (const std::u32string& other : kin) {
            size_t differ = 0;
            for (size_t i = 0; i < han.size(); ++i) differ += han[i] != other[i];
            EXPECT_GT(differ, std::max<size_t>(2, han.size() / 20)) << label << " is another edition of a poem";
        }
        kin.push_back(han);
    }
}
