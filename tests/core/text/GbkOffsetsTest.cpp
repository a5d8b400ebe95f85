// Reading a text at the offsets of its GBK bytes.
#include "core/text/GbkOffsets.h"

#include <gtest/gtest.h>

using namespace seldora;

TEST(GbkOffsets, CharactersStartWhereTheirBytesDo) {
    struct Row {
        const char* text;
        size_t offset;
        const char* character;
    };
    for (const Row& r : {Row{"火-金-水", 0, "火"}, Row{"火-金-水", 2, "-"}, Row{"火-金-水", 3, "金"},
                         Row{"火-金-水", 4, ""}, Row{"火-金-水", 6, "水"}, Row{"火-金-水", 8, ""},
                         Row{"a张", 1, "张"}, Row{"", 0, ""}})
        EXPECT_EQ(CharacterAtGbkOffset(r.text, r.offset), r.character) << r.text << " @" << r.offset;
}

TEST(GbkOffsets, TwoByteComparisonsNeedWholeCharacters) {
    EXPECT_TRUE(TwoBytesAtGbkOffsetAre("火-金-水", 3, "金"));
    EXPECT_FALSE(TwoBytesAtGbkOffsetAre("火--金", 3, "金"));
    EXPECT_FALSE(TwoBytesAtGbkOffsetAre("ab-", 0, "ab")) << "only a double-byte character compares";
    EXPECT_TRUE(LastTwoGbkBytesAre("火-金-水", "水"));
    EXPECT_FALSE(LastTwoGbkBytesAre("火-金-", "金"));
    EXPECT_FALSE(LastTwoGbkBytesAre("", "金"));
}

TEST(GbkOffsets, TextFromAnOffset) {
    EXPECT_EQ(TextFromGbkOffset("张三丰", 2), "三丰");
    EXPECT_EQ(TextFromGbkOffset("欧阳娜娜", 2), "阳娜娜");
    EXPECT_EQ(TextFromGbkOffset("张", 2), "");
    EXPECT_EQ(TextFromGbkOffset("ab张", 2), "张");
    EXPECT_EQ(TextFromGbkOffset("a张三", 2), "三") << "an offset inside a character moves on to the next";
}
