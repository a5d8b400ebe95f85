#include "core/text/PercentEncoding.h"
#include "core/db/LikePattern.h"
#include "core/text/Gbk.h"

#include <gtest/gtest.h>

using namespace seldora;

TEST(PercentEncoding, GbkBytesGoIntoAnAddressAsUpperCaseHexPairs) {
    EXPECT_EQ(PercentEncode(ToGbk("张")), "%D5%C5");
    EXPECT_EQ(PercentEncode(ToGbk("白羊座")), "%B0%D7%D1%F2%D7%F9");
    EXPECT_EQ(PercentEncode("O'a b~-._\n"), "O%27a%20b~-._%0A");
}

TEST(LikePattern, TheUsersWildcardsMatchThemselves) {
    EXPECT_EQ(LikeContaining("张"), "%张%");
    EXPECT_EQ(LikeContaining("%"), "%\\%%");
    EXPECT_EQ(EscapeLike("a_b\\c"), "a\\_b\\\\c");
}
