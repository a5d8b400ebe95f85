#include "core/text/Gbk.h"
#include "core/text/PackedBlob.h"
#include "core/text/Utf8.h"

#include <gtest/gtest.h>

using namespace seldora;

TEST(Gbk, LengthCountsAsciiOneAndOthersTwo) {
    EXPECT_EQ(GbkLength(""), 0);
    EXPECT_EQ(GbkLength("张"), 2);
    EXPECT_EQ(GbkLength("欧阳"), 4);
    EXPECT_EQ(GbkLength("a张 b"), 5);
    EXPECT_EQ(GbkLength("𠀀"), 2); // beyond the BMP still counts as one wide character
}

TEST(Gbk, RoundTripsChineseAsciiAndRareCharacters) {
    for (std::string text : {"", "张三丰", "abc 123", "欧阳明，“你好”", "鿏𠀀㐀", "\r\n<BR>"}) {
        EXPECT_EQ(FromGbk(ToGbk(text)), text) << text;
    }
}

TEST(Gbk, EncodesCommonCharactersAsTwoGbkBytes) {
    EXPECT_EQ(ToGbk("张"), "\xD5\xC5");
    EXPECT_EQ(ToGbk("姓氏"), "\xD0\xD5\xCA\xCF");
    EXPECT_EQ(FromGbk("\xC4\xD0"), "男");
}

TEST(Gbk, BrokenBytesAreReplacedNotDropped) {
    EXPECT_EQ(FromGbk("a\xD5"), "a\xEF\xBF\xBD");         // lead byte at the end
    EXPECT_EQ(ToGbk("a\xFF" "b"), "a?b");                  // invalid UTF-8
}

TEST(Utf8, SplitsAndTrims) {
    EXPECT_EQ(Utf8Characters("张a三"), (std::vector<std::string>{"张", "a", "三"}));
    EXPECT_EQ(RemoveSpaces(" 欧 阳 "), "欧阳");
    EXPECT_EQ(Trim("\t 张 \r\n"), "张");
    EXPECT_TRUE(IsHanCodePoint(U'张'));
    EXPECT_FALSE(IsHanCodePoint(U'a'));
}

TEST(PackedBlob, RoundTripsAndWritesTheDocumentedHeader) {
    const std::string data(100000, 'x');
    const std::string blob = PackBlob(data);
    ASSERT_GE(blob.size(), 8u);
    EXPECT_EQ(blob.substr(0, 4), std::string("\x0D\x0F\x3E\x03", 4));
    EXPECT_EQ(blob.substr(4, 4), std::string("\xA0\x86\x01\x00", 4)); // 100000 little-endian
    EXPECT_EQ(UnpackBlob(blob), data);
    EXPECT_EQ(UnpackBlob(PackBlob("")), "");
}

TEST(PackedBlob, DamagedInputGivesEmptyResult) {
    const std::string good = PackBlob("张三丰 and some text to compress, compress, compress");
    std::string wrongTag = good;
    wrongTag[0] = 0;
    std::string truncated = good.substr(0, good.size() - 5);
    std::string corrupt = good;
    corrupt[10] ^= 0x55;
    std::string wrongLength = good;
    wrongLength[4] += 1;
    for (const std::string& bad : {wrongTag, truncated, corrupt, wrongLength, std::string("\x0D\x0F\x3E"),
                                   std::string()}) {
        EXPECT_EQ(UnpackBlob(bad), "");
    }
}
