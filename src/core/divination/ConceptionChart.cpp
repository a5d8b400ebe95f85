#include "core/divination/ConceptionChart.h"

#include "core/text/Utf8.h"

#include <array>

namespace seldora {

namespace {

// One row per age from 18, the twelve lunar months in order.
constexpr std::array<const char*, kConceptionLastAge - kConceptionFirstAge + 1> kChart = {
    "女男女男男男男男男男男男", // 18
    "男女男女女男男男男男女女", // 19
    "女男女男男男男男男女男男", // 20
    "男女女女女女女女女女女女", // 21
    "女男男女男女女男女女女女", // 22
    "男男女男男男男男男男男女", // 23
    "男女男男女男男女女女女女", // 24
    "女男男女女男女男男男男男", // 25
    "男女男女女男女男女女女女", // 26
    "女男女男女女男男男男女男", // 27
    "男女男女女女男男男男女女", // 28
    "女男女女女男男男男女女女", // 29
    "男女女女女女女女女女男男", // 30
    "男女男女女女女女女女女男", // 31
    "男女男女女女女女女女女男", // 32
    "女男女男女女女男女女女男", // 33
    "男女男女女女女女女女男男", // 34
    "男男女男女女女男女女男男", // 35
    "女男男女男女女女男男男男", // 36
    "男女男男女男女男男男男男", // 37
    "女男女男男女男女男女男女", // 38
    "男女男男男女女男女男女女", // 39
    "女男女男女男男女男女男女", // 40
    "男女男女男女男女男男女男", // 41
    "女男女男女男女男男女男女", // 42
    "男女男女男女男女男男男男", // 43
    "男男女男男男女男女男女女", // 44
    "女男男女女女男女男女男男", // 45
};

constexpr std::array<const char*, 12> kMonthNames = {"一月", "二月", "三月", "四月", "五月", "六月",
                                                     "七月", "八月", "九月", "十月", "十一月", "十二月"};

// The age as the box offers it: decimal digits without sign or padding.
std::optional<int> ChartAge(std::string_view text) {
    for (int age = kConceptionFirstAge; age <= kConceptionLastAge; ++age)
        if (text == std::to_string(age)) return age;
    return std::nullopt;
}

std::string MonthList(const std::vector<int>& months) {
    std::string text;
    for (int m : months) text += (text.empty() ? "" : " ") + std::string(ChineseMonthName(m));
    return text;
}

} // namespace

std::optional<BabySex> ConceptionChart(int age, int month) {
    if (age < kConceptionFirstAge || age > kConceptionLastAge || month < 1 || month > 12) return std::nullopt;
    const auto cells = Utf8Characters(kChart[age - kConceptionFirstAge]);
    return cells[month - 1] == "男" ? BabySex::Boy : BabySex::Girl;
}

std::vector<int> ConceptionMonths(int age, BabySex sex) {
    std::vector<int> months;
    for (int m = 1; m <= 12; ++m)
        if (ConceptionChart(age, m) == sex) months.push_back(m);
    return months;
}

const char* ChineseMonthName(int month) { return month >= 1 && month <= 12 ? kMonthNames[month - 1] : ""; }

std::optional<ConceptionAdvice> AdviseConception(std::string_view ageText, std::string_view wish) {
    const std::optional<int> age = ChartAge(ageText);
    if (!age || (wish != kWishBoy && wish != kWishGirl)) return std::nullopt;
    const BabySex sex = wish == kWishBoy ? BabySex::Boy : BabySex::Girl;
    ConceptionAdvice advice{ConceptionMonths(*age, sex), {}};
    if (*age == kConceptionLastAge) {
        for (int m = 1; m <= 12; ++m) advice.nextYear.push_back(m);
    } else {
        advice.nextYear = ConceptionMonths(*age + 1, sex);
    }
    return advice;
}

std::string MonthsAdvice(std::string_view name, std::string_view ageText, std::string_view wish) {
    std::string text = name.empty() ? std::string("亲爱的朋友,你好") : "亲爱的" + std::string(name) + ",你好";
    text += "\r\n";
    if (const auto advice = AdviseConception(ageText, wish)) {
        text += "您如果想生个" + std::string(wish) + "，那么建议您在农历 今年 ：" + MonthList(advice->thisYear) +
                "   明年：" + MonthList(advice->nextYear) + "  怀孕的话机会比较大！";
    }
    return text;
}

} // namespace seldora
