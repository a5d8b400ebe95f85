#include "core/divination/DateTimeText.h"

#include <array>
#include <cctype>
#include <vector>

namespace seldora {

namespace {

constexpr std::array<const char*, 7> kWeekdays = {"星期日", "星期一", "星期二", "星期三",
                                                  "星期四", "星期五", "星期六"};

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// A text cut into its runs of digits, with what separates them: "2016年2月4日" gives numbers 2016, 2, 4
// and separators "年", "月", "日".
struct Pieces {
    std::vector<int> numbers;
    std::vector<std::string> separators; // the text after each number
    bool ok = true;
};

Pieces Split(std::string_view text) {
    Pieces p;
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    size_t end = text.size();
    while (end > i && text[end - 1] == ' ') --end;
    while (i < end) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            p.ok = false;
            return p;
        }
        long value = 0;
        size_t digits = 0;
        while (i < end && std::isdigit(static_cast<unsigned char>(text[i]))) {
            if (++digits > 4) {
                p.ok = false;
                return p;
            }
            value = value * 10 + (text[i++] - '0');
        }
        std::string separator;
        while (i < end && !std::isdigit(static_cast<unsigned char>(text[i]))) separator += text[i++];
        p.numbers.push_back(static_cast<int>(value));
        p.separators.push_back(separator);
    }
    return p;
}

// The separators a form may use after each of year, month, day, hour, minute, second; the date-time
// boundary may also be "日 " or a single space.
bool SeparatorsFit(const Pieces& p) {
    static const std::vector<std::vector<std::string>> kChinese = {
        {"年"}, {"月"}, {"日", "日 "}, {"时"}, {"分"}, {"秒"}};
    auto fits = [&](const std::vector<std::vector<std::string>>& allowed, bool lastMayBeEmpty) {
        for (size_t k = 0; k < p.separators.size(); ++k) {
            const std::string& s = p.separators[k];
            const bool last = k + 1 == p.separators.size();
            if (last && lastMayBeEmpty && s.empty()) continue;
            bool found = false;
            for (const std::string& a : allowed[k]) found = found || a == s;
            if (!found) return false;
        }
        return true;
    };
    if (fits(kChinese, false)) return true;
    for (const char* dateSeparator : {"-", "/"}) {
        const std::string d = dateSeparator;
        const std::vector<std::vector<std::string>> numeric = {{d}, {d}, {" ", "T"}, {":"}, {":"}, {}};
        if (p.numbers.size() != 4 && fits(numeric, true)) return true;
    }
    return false;
}

} // namespace

std::string DateText(const DateTime& v) {
    return std::to_string(v.year) + "年" + std::to_string(v.month) + "月" + std::to_string(v.day) + "日";
}

std::string DateTimeText(const DateTime& v) {
    std::string text = DateText(v);
    if (v.hour == 0 && v.minute == 0 && v.second == 0) return text;
    text += std::to_string(v.hour) + "时";
    if (v.minute == 0 && v.second == 0) return text;
    text += std::to_string(v.minute) + "分";
    if (v.second == 0) return text;
    return text + std::to_string(v.second) + "秒";
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    const Pieces p = Split(text);
    if (!p.ok || p.numbers.size() < 3 || p.numbers.size() > 6 || !SeparatorsFit(p)) return std::nullopt;
    DateTime v;
    int* fields[] = {&v.year, &v.month, &v.day, &v.hour, &v.minute, &v.second};
    for (size_t k = 0; k < p.numbers.size(); ++k) *fields[k] = p.numbers[k];
    if (v.year < 100 || v.month < 1 || v.month > 12 || v.day < 1 || v.day > DaysInMonth(v.year, v.month))
        return std::nullopt;
    if (v.hour > 23 || v.minute > 59 || v.second > 59) return std::nullopt;
    return v;
}

int WeekdayOf(const DateTime& v) {
    // 1901-01-01 was a Tuesday.
    const std::int64_t days = DayNumber(v.year, v.month, v.day) + 2;
    return static_cast<int>(((days % 7) + 7) % 7);
}

const char* WeekdayName(const DateTime& v) { return kWeekdays[WeekdayOf(v)]; }

} // namespace seldora
