// Compatibility ideographs become the characters they stand for; the twelve that are characters of their
// own stay, and every one GBK holds then has a stroke count to score.
#include "core/chars/CanonicalHan.h"
#include "core/chars/CharTables.h"
#include "core/chars/Strokes.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

using namespace seldora;

namespace {
std::string Hex(char32_t cp) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(cp));
    return text;
}
} // namespace

TEST(CanonicalHan, CompatibilityIdeographsBecomeTheirCharacters) {
    EXPECT_EQ(CanonicalHan("张\uF92C"), "张郎");
    EXPECT_EQ(CanonicalHan("\uF979\uF995\uF9E7\uF9F1\uFA0C"), "凉秊裏隣兀");
    EXPECT_EQ(CanonicalHan("abc 张三"), "abc 张三");
    EXPECT_EQ(CanonicalHan("\uFA11"), "\uFA11") << "a character of its own";
    EXPECT_EQ(CanonicalHan("\xe9\uF92C"), "\xe9郎") << "a malformed byte stays as it is";
}

TEST(CanonicalHan, TheWholeCompatibilityBlock) {
    const std::set<char32_t> ownCharacters = {0xFA0E, 0xFA0F, 0xFA11, 0xFA13, 0xFA14, 0xFA1F,
                                              0xFA21, 0xFA23, 0xFA24, 0xFA27, 0xFA28, 0xFA29};
    const CharTables& tables = CharTables::embedded();
    size_t mapped = 0;
    for (char32_t cp = 0xF900; cp <= 0xFAD9; ++cp) {
        if (cp == 0xFA6E || cp == 0xFA6F) continue; // unassigned
        const char32_t target = tables.canonical(cp);
        if (ownCharacters.count(cp)) {
            EXPECT_EQ(target, cp) << Hex(cp);
            continue;
        }
        ASSERT_NE(target, cp) << Hex(cp);
        EXPECT_FALSE(target >= 0xF900 && target <= 0xFAFF) << Hex(cp);
        EXPECT_EQ(tables.canonical(target), target) << Hex(cp);
        ++mapped;
        // What GBK lets a parent type has a Kangxi count once it is its ordinary character.
        if (IsGbkHanzi(cp)) EXPECT_GT(KangxiStrokes(EncodeUtf8(target)), 0) << Hex(cp);
    }
    EXPECT_EQ(mapped, 0xFAD9 - 0xF900 + 1 - 2 - ownCharacters.size());
}
