// The text tables from our record files: separators, order, duplicates, missing files.
#include "tools/refdb/ContentTables.h"

#include <gtest/gtest.h>

using namespace refdb;

TEST(ContentTables, N81RowsInNumberOrderWithTheirSeparator) {
    const auto rows = N81Rows(ParseRecords("@num 2\n@jx 凶\n@as\n孤独运\n离散运\n%%\n"
                                           "@num 1\n@yy （太极之数）万物开泰。\n@jx 大吉\n@content\n一\n二\n%%\n"
                                           "@num 1\n@jx 凶\n%%\n@num 82\n%%\n@num 01\n%%\n"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].num, "1");
    EXPECT_EQ(rows[0].jx, "大吉");
    EXPECT_EQ(rows[0].content, "一\r<BR>二");
    EXPECT_EQ(rows[1].as, "孤独运\r<BR>离散运");
    EXPECT_TRUE(N81Rows(ReadRecordFile("/nonexistent/n81.rec")).empty());
}

TEST(ContentTables, ScRowsKeepFileOrderAndEscapeText) {
    const auto rows = ScRows(ParseRecords("@title 木火土\n@jx 吉\n@content\n1. 总论\n2. a<b & c\n%%\n"
                                          "@title 木火土\n@jx 凶\n%%\n@title 金金金\n@jx 凶\n@xg 刚强\n%%\n@jx 无题\n"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].title, "木火土");
    EXPECT_EQ(rows[0].jx, "吉");
    EXPECT_EQ(rows[0].content, "1. 总论<br />2. a&lt;b &amp; c");
    EXPECT_EQ(rows[1].xg, "刚强");
}

TEST(ContentTables, SurnameOriginPages) {
    const auto rows = SurnameOriginRows(ParseRecords("@surname 张\n@origin\n出自姬姓。\n一说。\n@famous\n张衡\n%%\n"
                                                     "@surname 欧阳\n%%\n@surname 张\n@origin 重复\n%%\n"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].surname, "张");
    EXPECT_EQ(rows[0].html, "<font color=red size=6><b>张</b></font><br>\r\n"
                            "<br>\r\n<b>姓氏起源</b><br>\r\n出自姬姓。<br>\r\n一说。<br>\r\n"
                            "<br>\r\n<b>历史名人</b><br>\r\n张衡<br>\r\n");
    EXPECT_EQ(rows[1].html, "<font color=red size=6><b>欧阳</b></font><br>\r\n");
}
