#include "core/divination/DateTimeText.h"

#include <gtest/gtest.h>

using namespace seldora;

TEST(DateTimeText, LeavesOutTrailingZeroUnits) {
    const struct {
        DateTime value;
        const char* text;
    } cases[] = {
        {{2016, 2, 4, 17, 46, 0}, "2016年2月4日17时46分"},
        {{2016, 2, 4, 17, 46, 5}, "2016年2月4日17时46分5秒"},
        {{2016, 2, 4, 17, 0, 0}, "2016年2月4日17时"},
        {{2016, 2, 4, 0, 0, 0}, "2016年2月4日"},
        {{2016, 2, 4, 0, 0, 9}, "2016年2月4日0时0分9秒"},
        {{2016, 12, 31, 0, 30, 0}, "2016年12月31日0时30分"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTimeText(c.value), c.text);
        // What the window writes it reads back.
        EXPECT_EQ(ParseDateTime(c.text), c.value) << c.text;
    }
}

TEST(DateTimeText, ReadsTheNumericFormsAndRefusesTheRest) {
    EXPECT_EQ(ParseDateTime(" 2016-02-04 17:46:00 "), (DateTime{2016, 2, 4, 17, 46, 0}));
    EXPECT_EQ(ParseDateTime("2016/2/4 7:05"), (DateTime{2016, 2, 4, 7, 5, 0}));
    EXPECT_EQ(ParseDateTime("2016-2-4"), (DateTime{2016, 2, 4, 0, 0, 0}));
    EXPECT_EQ(ParseDateTime("2016年2月4日 8时"), (DateTime{2016, 2, 4, 8, 0, 0}));
    for (const char* bad : {"", "明天", "2016年2月30日", "2015年2月29日", "2016年2月4日25时", "2016年2月4日8时60分",
                            "2016-02-04 17", "2016年2月", "99年1月1日", "12345年1月1日", "2016年2月4日17时46",
                            "2016-02/04", "-2016年1月1日"})
        EXPECT_FALSE(ParseDateTime(bad).has_value()) << bad;
    // The range ends are readable: the boxes take any date from year 100 to 9999.
    EXPECT_TRUE(ParseDateTime("100年1月1日").has_value());
    EXPECT_TRUE(ParseDateTime("9999年12月31日23时59分59秒").has_value());
}

TEST(DateTimeText, NamesTheWeekday) {
    EXPECT_STREQ(WeekdayName({2016, 2, 4}), "星期四");
    EXPECT_STREQ(WeekdayName({2016, 2, 6}), "星期六");
    EXPECT_STREQ(WeekdayName({2016, 2, 7}), "星期日");
    EXPECT_STREQ(WeekdayName({1901, 1, 1}), "星期二");
    EXPECT_STREQ(WeekdayName({1900, 12, 31}), "星期一"); // before the day count's origin
}
