#include "core/text/Gbk.h"
#include "core/text/PackedBlob.h"
#include "core/text/Utf8.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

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

TEST(Gbk, HanziAreTheChineseCharactersGbkHolds) {
    struct Case {
        const char* text;
        bool hanzi;
    };
    const Case cases[] = {
        {"张", true},   {"欧阳", true}, {"鿏", false} /* after GBK's block */, {"𠀀", false}, {"㐀", false},
        {"😀", false},  {"a", false},   {"张a", false}, {"O'", false}, {"，", false} /* punctuation */,
        {"", false},    {"\u3000", false}, {"兀", true}, {"龥", true} /* the last of the unified block in GBK */,
    };
    for (const Case& c : cases) EXPECT_EQ(IsGbkHanziText(c.text), c.hanzi) << c.text;
    // Every character GBK encodes in two bytes in the main block is accepted.
    int accepted = 0;
    for (char32_t cp = 0x4E00; cp <= 0x9FA5; ++cp) accepted += IsGbkHanzi(cp) ? 1 : 0;
    EXPECT_EQ(accepted, 0x9FA5 - 0x4E00 + 1);
}

TEST(Utf8, EveryKindOfSpaceIsRemovedAndControlCharactersAreFound) {
    EXPECT_EQ(RemoveSpaces("\u3000张\u00A0三\t\u2003 "), "张三");
    EXPECT_EQ(RemoveSpaces("张\u200B三\uFEFF"), "张三");
    EXPECT_EQ(RemoveSpaces("a\nb"), "a\nb") << "a line break is no space: it is refused, not hidden";
    for (const char* text : {"\n[x]", "a\rb", "\x7F", "\u0085", "\t"}) EXPECT_TRUE(HasControlCharacter(text)) << text;
    for (const char* text : {"", "张三", "\u3000", "a b"}) EXPECT_FALSE(HasControlCharacter(text)) << text;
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

long PeakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(PackedBlob, AClaimedLengthIsNotReservedBeforeTheStreamYieldsIt) {
    // One patched header claiming 300 MB in front of a stream of a few bytes.
    std::string blob = PackBlob("a few bytes");
    const uint32_t claimed = 300u * 1024 * 1024;
    for (int i = 0; i < 4; ++i) blob[4 + i] = static_cast<char>((claimed >> (8 * i)) & 0xFF);
    const long before = PeakResidentKilobytes();
    EXPECT_EQ(UnpackBlob(blob), "");
    EXPECT_LT(PeakResidentKilobytes() - before, 64L * 1024) << "kilobytes of peak memory grew";

    // A stream longer than its header says stops at the claimed length and is refused.
    std::string longer = PackBlob(std::string(200000, 'y'));
    longer[4] = 0x10, longer[5] = 0x27, longer[6] = 0, longer[7] = 0; // claims 10000 bytes
    EXPECT_EQ(UnpackBlob(longer), "");
    const std::string big(3 * 65536 + 17, 'z');
    EXPECT_EQ(UnpackBlob(PackBlob(big)), big) << "grows over several steps";
}

TEST(Gbk, GbkHoldsOnlyWhatAReaderOfGbkFilesCanShow) {
    EXPECT_TRUE(GbkHoldsText("张三 abc，ǚ"));
    EXPECT_TRUE(GbkHoldsText(""));
    // GB18030 writes 䶮 in two bytes, so it counts as a name character, but GBK itself lacks it.
    EXPECT_TRUE(IsGbkHanzi(U'䶮'));
    EXPECT_FALSE(GbkHoldsText("刘䶮"));
    EXPECT_FALSE(GbkHoldsText("😀"));
}
