#include "core/divination/LunarClockTexts.h"

#include "core/divination/DateTimeText.h"

#include <array>
#include <cstdio>

namespace seldora {

namespace {

constexpr std::array<const char*, 11> kNumerals = {"零", "一", "二", "三", "四", "五",
                                                   "六", "七", "八", "九", "十"};

} // namespace

std::string ChineseYearDigits(int year) {
    std::string text;
    for (const char digit : std::to_string(year)) {
        if (digit >= '0' && digit <= '9') text += kNumerals[digit - '0'];
    }
    return text;
}

std::string LunarMonthName(int month) {
    if (month == 1) return "正";
    if (month >= 2 && month <= 10) return kNumerals[month];
    if (month == 11) return "十一";
    if (month == 12) return "腊";
    return {};
}

std::string LunarDayName(int day) {
    if (day < 1 || day > 30) return {};
    if (day <= 10) return std::string("初") + kNumerals[day];
    if (day < 20) return std::string("十") + kNumerals[day - 10];
    if (day == 20) return "二十";
    if (day < 30) return std::string("廿") + kNumerals[day - 20];
    return "三十";
}

std::string CardLunarText(const DateTime& now) {
    const auto lunar = SolarToLunar(now);
    if (!lunar) return "农历:超出农历表的范围";
    return "农历:" + ChineseYearDigits(lunar->year) + "年" + (lunar->leap ? "闰" : "") + LunarMonthName(lunar->month) + "月" +
           LunarDayName(lunar->day);
}

std::string LunarDateLine(const LunarDate& d) {
    return "农历日期:" + std::to_string(d.year) + "年" + (d.leap ? "闰" : "") + std::to_string(d.month) + "月" + std::to_string(d.day) + "日";
}

std::string PillarsLine(const DateTime& when) {
    const auto texts = GanzhiTexts(when);
    if (!texts || (*texts)[0].empty()) return {};
    return (*texts)[0] + " " + (*texts)[1] + " " + (*texts)[2] + " " + (*texts)[3];
}

CalendarCardTexts CalendarCardOf(const DateTime& now) {
    CalendarCardTexts card;
    card.yearMonth = std::to_string(now.year) + "年" + std::to_string(now.month) + "月";
    card.day = std::to_string(now.day);
    card.weekday = WeekdayName(now);
    const int weekday = WeekdayOf(now);
    card.weekend = weekday == 0 || weekday == 6;
    card.lunar = CardLunarText(now);
    const std::string pillars = PillarsLine(now);
    card.pillars = "四柱:" + (pillars.empty() ? std::string("超出历表的范围") : pillars);
    return card;
}

std::string ClockTimeText(const DateTime& now) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", now.hour, now.minute, now.second);
    return text;
}

std::vector<std::string> WorldClockLines(const DateTime& now) {
    struct Zone {
        const char* caption;
        int hours;
    };
    static constexpr std::array<Zone, 4> kZones = {
        {{"中国北京标准时间:", 0}, {"英国伦敦标准时间:", -8}, {"西雅图标准时间:", -16}, {"美国纽约标准时间:", -13}}};
    std::vector<std::string> lines;
    for (const Zone& zone : kZones) {
        const DateTime there = AddHours(now, zone.hours);
        lines.push_back(std::string(zone.caption) + DateTimeText(there) + " " + WeekdayName(there));
    }
    return lines;
}

std::vector<std::string> SolarTermLines(int year) {
    std::vector<std::string> lines;
    for (int term = 1; term <= 24; ++term)
        lines.push_back(std::string(SolarTermName(term)) + ":" + DateTimeText(SolarTermMoment(year, term)));
    return lines;
}

} // namespace seldora
