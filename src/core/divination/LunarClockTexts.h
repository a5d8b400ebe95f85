#pragma once
// The texts of the lunar clock tool: the calendar card, the world clocks, the solar-term list and the
// pillar lines, each a pure function of a moment.
#include "core/calendar/ChineseCalendar.h"

#include <string>
#include <vector>

namespace seldora {

// A year digit by digit in Chinese numerals: 2016 → 二零一六.
std::string ChineseYearDigits(int year);
// 正, 二 … 十, 十一, 腊 for 1..12; "" otherwise.
std::string LunarMonthName(int month);
// 初一 … 初十, 十一 … 十九, 二十, 廿一 … 廿九, 三十 for 1..30; "" otherwise.
std::string LunarDayName(int day);

// "农历:二零一六年正月初一"; a leap month is not marked. Outside the lunar table a note says so.
std::string CardLunarText(const DateTime& now);

// The year, month and day of a lunar date in decimal numbers: "农历日期:2016年1月1日".
std::string LunarDateLine(const LunarDate& date);

// The four pillar texts of a moment joined by single spaces; "" outside the calendar's range.
std::string PillarsLine(const DateTime& when);

struct CalendarCardTexts {
    std::string yearMonth; // 2016年2月
    std::string day;       // 4
    std::string weekday;   // 星期四
    bool weekend = false;  // Saturday or Sunday: day and weekday in red
    std::string lunar;     // 农历:…
    std::string pillars;   // 四柱:…
};

CalendarCardTexts CalendarCardOf(const DateTime& now);

// 17:46:05: two digits each.
std::string ClockTimeText(const DateTime& now);

// The four world clocks: Beijing (the local time), London −8 h, Seattle −16 h, New York −13 h, each the
// caption, the DateTimeText, a space and the weekday.
std::vector<std::string> WorldClockLines(const DateTime& now);

// The 24 lines "立春:2000年2月4日20时40分23秒" … "大寒:…" of a Gregorian year.
std::vector<std::string> SolarTermLines(int year);

} // namespace seldora
