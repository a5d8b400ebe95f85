#include "core/divination/ConceptionChart.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace seldora;

namespace {

std::string Advice(const std::string& name, const std::string& age, const std::string& wish) {
    return MonthsAdvice(name, age, wish);
}

} // namespace

TEST(ConceptionChart, AdviceTextsOfThePage) {
    EXPECT_EQ(Advice("小芳", "21", "小王子"),
              "亲爱的小芳,你好\r\n您如果想生个小王子，那么建议您在农历 今年 ：一月   明年：二月 三月 五月 八月  "
              "怀孕的话机会比较大！");
    EXPECT_EQ(Advice("", "30", "小公主"),
              "亲爱的朋友,你好\r\n您如果想生个小公主，那么建议您在农历 今年 ：二月 三月 四月 五月 六月 七月 八月 九月 "
              "十月   明年：二月 四月 五月 六月 七月 八月 九月 十月 十一月  怀孕的话机会比较大！");
    for (const char* wish : {kWishBoy, kWishGirl}) {
        const auto advice = AdviseConception("45", wish);
        ASSERT_TRUE(advice);
        EXPECT_EQ(advice->nextYear, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})) << wish;
        EXPECT_NE(Advice("", "45", wish).find("明年：一月 二月 三月 四月 五月 六月 七月 八月 九月 十月 十一月 十二月  怀孕"),
                  std::string::npos);
    }
}

TEST(ConceptionChart, InputOutsideTheChoicesGivesOnlyTheGreeting) {
    for (const auto& [age, wish] : std::vector<std::pair<std::string, std::string>>{
             {"46", "小王子"}, {"17", "小公主"}, {"021", "小王子"}, {" 21", "小王子"}, {"", "小王子"}, {"21", "王子"},
             {"21", ""}}) {
        EXPECT_EQ(Advice("", age, wish), "亲爱的朋友,你好\r\n") << age << "/" << wish;
        EXPECT_FALSE(AdviseConception(age, wish));
    }
}

TEST(ConceptionChart, EveryCellIsBoyOrGirlAndTheTwoMonthListsSplitTheYear) {
    int boys = 0;
    for (int age = kConceptionFirstAge; age <= kConceptionLastAge; ++age) {
        auto sons = ConceptionMonths(age, BabySex::Boy), daughters = ConceptionMonths(age, BabySex::Girl);
        EXPECT_EQ(sons.size() + daughters.size(), 12u) << age;
        std::vector<int> all = sons;
        all.insert(all.end(), daughters.begin(), daughters.end());
        std::sort(all.begin(), all.end());
        for (int m = 1; m <= 12; ++m) EXPECT_EQ(all[m - 1], m) << age;
        boys += static_cast<int>(sons.size());
    }
    // A count over the whole chart catches a row typed wrongly.
    EXPECT_EQ(boys, 167);
    EXPECT_FALSE(ConceptionChart(17, 1));
    EXPECT_FALSE(ConceptionChart(18, 13));
    EXPECT_EQ(ConceptionChart(18, 1), BabySex::Girl);
    EXPECT_EQ(ConceptionChart(45, 12), BabySex::Boy);
}
