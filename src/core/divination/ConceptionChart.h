#pragma once
// The folk conception chart: from the mother's nominal age (虚岁) and the lunar month of conception, the
// sex it foretells, and the advice on the months to try for a boy or a girl.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace seldora {

inline constexpr int kConceptionFirstAge = 18;
inline constexpr int kConceptionLastAge = 45;

enum class BabySex { Boy, Girl };

// The chart's cell for age 18..45 and lunar month 1..12; nullopt outside the chart.
std::optional<BabySex> ConceptionChart(int age, int month);

// The months 1..12, ascending, whose cell for `age` is `sex`; empty outside the chart.
std::vector<int> ConceptionMonths(int age, BabySex sex);

// "一月" … "十二月"; "" outside 1..12.
const char* ChineseMonthName(int month);

// The two wishes the page offers: "小王子" (a boy) and "小公主" (a girl).
inline constexpr const char* kWishBoy = "小王子";
inline constexpr const char* kWishGirl = "小公主";

// The months to conceive in this year and the next for the wished sex; nullopt unless the age text is
// exactly "18" … "45" and the wish one of the two. At 45 the chart ends and every month of next year counts.
struct ConceptionAdvice {
    std::vector<int> thisYear, nextYear;
};
std::optional<ConceptionAdvice> AdviseConception(std::string_view ageText, std::string_view wish);

// The result box's text: the greeting, CR LF, and the advice sentence (nothing when there is no advice).
std::string MonthsAdvice(std::string_view name, std::string_view ageText, std::string_view wish);

} // namespace seldora
