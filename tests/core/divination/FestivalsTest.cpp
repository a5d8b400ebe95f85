#include "core/divination/Festivals.h"

#include "core/divination/AlmanacYears.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace seldora;

namespace {

// "name" -> the dates "M-D" it falls on in the year.
std::multimap<std::string, std::string> Dates(const std::vector<Festival>& list) {
    std::multimap<std::string, std::string> dates;
    for (const Festival& f : list) dates.emplace(f.name, std::to_string(f.month) + "-" + std::to_string(f.day));
    return dates;
}

std::string DateOf(const std::vector<Festival>& list, const std::string& name) {
    for (const Festival& f : list)
        if (f.name == name) return std::to_string(f.month) + "-" + std::to_string(f.day) + " " + f.lunar;
    return "";
}

} // namespace

TEST(Festivals, TraditionalFestivalsOf2016) {
    const auto list = TraditionalFestivals(2016);
    EXPECT_EQ(DateOf(list, "腊八节"), "1-17 农历腊月初八");
    EXPECT_EQ(DateOf(list, "除夕"), "2-7 农历腊月廿九"); // the twelfth month of 2015 had 29 days
    EXPECT_EQ(DateOf(list, "春节"), "2-8 农历正月初一");
    EXPECT_EQ(DateOf(list, "元宵节"), "2-22 农历正月十五");
    EXPECT_EQ(DateOf(list, "清明节"), "4-4 清明节气");
    EXPECT_EQ(DateOf(list, "端午节"), "6-9 农历五月初五");
    EXPECT_EQ(DateOf(list, "七夕节"), "8-9 农历七月初七");
    EXPECT_EQ(DateOf(list, "中秋节"), "9-15 农历八月十五");
    EXPECT_EQ(DateOf(list, "重阳节"), "10-9 农历九月初九");
    EXPECT_EQ(DateOf(list, "冬至节"), "12-21 冬至节气");
    for (size_t i = 1; i < list.size(); ++i)
        EXPECT_LE(list[i - 1].month * 100 + list[i - 1].day, list[i].month * 100 + list[i].day);
}

TEST(Festivals, ALeapMonthDoesNotRepeatItsFestival) {
    // 2009 had a leap fifth month: 端午 stays on 5-28 and is not kept again on the leap month's fifth day.
    const auto dates = Dates(TraditionalFestivals(2009));
    ASSERT_EQ(dates.count("端午节"), 1u);
    EXPECT_EQ(dates.find("端午节")->second, "5-28");
}

TEST(Festivals, WeekdayFestivalsOf2016) {
    const auto all = FestivalsOfYear(2016);
    EXPECT_EQ(DateOf(all, "母亲节"), "5-8 ");
    EXPECT_EQ(DateOf(all, "父亲节"), "6-19 ");
    EXPECT_EQ(DateOf(all, "感恩节"), "11-24 ");
    EXPECT_EQ(DateOf(all, "国庆节"), "10-1 ");
}

TEST(Festivals, EveryYearHasEachFestivalOfTheLunarYearOnce) {
    const YearRange years = AlmanacYears();
    for (int year = years.first; year <= years.last; ++year) {
        const auto dates = Dates(TraditionalFestivals(year));
        for (const char* name : {"春节", "元宵节", "龙抬头", "上巳节", "端午节", "七夕节", "中元节", "中秋节", "重阳节",
                                 "寒衣节", "除夕", "清明节", "冬至节"})
            EXPECT_EQ(dates.count(name), 1u) << year << " " << name;
    }
    EXPECT_TRUE(TraditionalFestivals(years.last + 1).empty());
}

TEST(Festivals, PageLines) {
    const auto lines = FestivalLines(2016);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "2016年中国传统节日");
    EXPECT_EQ(lines[1], "\u3000\u3000腊八节：农历腊月初八，2016年1月17日，星期日");
    const auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("2016年节日表一览"));
    EXPECT_TRUE(has("2016年1月节日大全一览"));
    EXPECT_TRUE(has("2016年12月节日大全一览"));
    EXPECT_TRUE(has("\u3000\u3000春节(2月8日)"));
    EXPECT_TRUE(has("\u3000\u3000元旦(1月1日)"));
    EXPECT_EQ(FestivalsText(2016).find("\r\n\r\n"), std::string::npos);
}
