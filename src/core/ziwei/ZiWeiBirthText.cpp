#include "core/ziwei/ZiWeiBirthText.h"

#include "core/text/Utf8.h"
#include "core/ziwei/ZiWeiChart.h"

#include <optional>

namespace seldora {

namespace {

std::optional<int> WholeNumber(std::string_view text, int low, int high) {
    const std::string digits = Trim(text);
    if (digits.empty() || digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int n = std::stoi(digits);
    if (n < low || n > high) return std::nullopt;
    return n;
}

std::string Range(const char* what, int low, int high, std::string_view text) {
    return std::string(what) + "应为 " + std::to_string(low) + " 到 " + std::to_string(high) + " 之间的整数：" +
           (text.empty() ? std::string("(空)") : std::string(text));
}

} // namespace

ZiWeiBirthReading ReadZiWeiBirth(std::string_view year, std::string_view month, std::string_view day,
                                 std::string_view hour, int minute) {
    ZiWeiBirthReading r;
    const auto y = WholeNumber(year, kZiWeiFirstYear, kZiWeiLastYear);
    const auto m = WholeNumber(month, 1, 12);
    const auto d = WholeNumber(day, 1, 31);
    const auto h = WholeNumber(hour, 0, 23);
    if (!y) r.problem = Range("年份", kZiWeiFirstYear, kZiWeiLastYear, year);
    else if (!m) r.problem = Range("月份", 1, 12, month);
    else if (!d) r.problem = Range("日期", 1, 31, day);
    else if (!h) r.problem = Range("时辰", 0, 23, hour);
    if (!r.problem.empty()) return r;
    r.birth = DateTime{*y, *m, *d, *h, minute, 0};
    r.problem = ZiWeiMomentProblem(r.birth);
    return r;
}

ZiWeiBirthReading ReadZiWeiBirth(std::string_view year, std::string_view month, std::string_view day,
                                 std::string_view hour, std::string_view minute) {
    ZiWeiBirthReading r = ReadZiWeiBirth(year, month, day, hour, 0);
    if (!r.problem.empty()) return r;
    const auto m = WholeNumber(minute, 0, 59);
    if (!m) {
        r.problem = Range("分钟", 0, 59, minute);
        return r;
    }
    r.birth.minute = *m;
    return r;
}

} // namespace seldora
