#include "core/divination/PercentBytes.h"
#include "core/divination/TextCut.h"
#include "core/text/ReplaceAll.h"

#include <gtest/gtest.h>

using namespace seldora;

TEST(TextCut, TextBetweenCases) {
    struct Case {
        const char *text, *start, *end, *want;
    };
    const Case cases[] = {
        {"a<b>x</b>y", "<b>", "</b>", "x"},
        {"<b>x</b><b>y</b>", "<b>", "</b>", "x"},       // first occurrence only
        {"<B>x</B>", "<b>", "</b>", ""},                // exact case
        {"no start here</b>", "<b>", "</b>", ""},       // start missing
        {"</b>before<b>after", "<b>", "</b>", ""},      // end only before the start
        {"head</b>tail</b>", "", "</b>", "head"},       // empty start: text before the first end
        {"no end at all", "", "</b>", ""},
        {"<b></b>", "<b>", "</b>", ""},                 // empty piece
        {"<b>x", "<b>", "", ""},                        // empty end matches at once
    };
    for (const Case& c : cases) EXPECT_EQ(TextBetween(c.text, c.start, c.end), c.want) << c.text;
}

TEST(TextCut, TextBetweenAllIgnoresCaseAndKeepsEmptyPieces) {
    using V = std::vector<std::string>;
    EXPECT_EQ(TextBetweenAll("<TD valign=\"middle\">a</td><td VALIGN=\"middle\">b</TD>", "td valign=\"middle\">", "</td>"),
              (V{"a", "b"}));
    EXPECT_EQ(TextBetweenAll("<i>a</i><i>b", "<i>", "</i>"), (V{"a", ""})); // second end missing
    EXPECT_EQ(TextBetweenAll("<i></i><i>c</i>", "<i>", "</i>"), (V{"", "c"}));
    EXPECT_EQ(TextBetweenAll("nothing", "<i>", "</i>"), V{});
    EXPECT_EQ(TextBetweenAll("Head</I>x", "", "</i>"), V{"Head"});
    EXPECT_EQ(TextBetweenAll("Head", "", "</i>"), V{""});
}

TEST(TextCut, ReplaceAllDoesNotRescanReplacements) {
    EXPECT_EQ(ReplaceAll("a<br>b<br>", "<br>", "\r\n"), "a\r\nb\r\n");
    EXPECT_EQ(ReplaceAll("aa", "a", "aa"), "aaaa");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(PercentBytes, EveryByteIsTwoUpperCaseHexDigits) {
    EXPECT_EQ(PercentBytes("白羊座"), "%B0%D7%D1%F2%D7%F9");
    EXPECT_EQ(PercentBytes("快速配对"), "%BF%EC%CB%D9%C5%E4%B6%D4");
    EXPECT_EQ(PercentBytes("AB"), "%41%42");   // ASCII is encoded too
    EXPECT_EQ(PercentBytes("\n"), "%0A");      // never a single digit
    EXPECT_EQ(PercentBytes(""), "");
}

TEST(PercentBytes, ExceptAlnumKeepsLettersAndDigitsOnly) {
    EXPECT_EQ(PercentExceptAlnum("xoxox"), "xoxox");
    EXPECT_EQ(PercentExceptAlnum("12&k=3"), "12%26k%3D3");
    EXPECT_EQ(PercentExceptAlnum("a b"), "a%20b");
    EXPECT_EQ(PercentExceptAlnum("张"), "%D5%C5");
}
