#include "tools/refdb/RecordFile.h"

#include <gtest/gtest.h>

using namespace refdb;

TEST(RecordFile, ParsesFieldsLinesCommentsAndRecordEnds) {
    const auto records = ParseRecords("; heading comment\n"
                                      "@num 1\n@jx 大吉\n@content\n\n第一行\n\n第二行\n\n%%\r\n"
                                      "@num 2\r\n@as\r\n大吉运\r\n首领运\r\n");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].first("num"), "1");
    EXPECT_EQ(records[0].first("jx"), "大吉");
    EXPECT_EQ(records[0].joined("content", "<br>"), "第一行<br><br>第二行");
    EXPECT_EQ(records[1].joined("as", "\r\n<BR>"), "大吉运\r\n<BR>首领运");
    EXPECT_EQ(records[1].first("content"), "");
    EXPECT_FALSE(records[1].has("content"));
    EXPECT_EQ(records[1].line, 11);
}
