#include "core/divination/Festivals.h"

#include "core/calendar/ChineseCalendar.h"
#include "core/divination/AlmanacYears.h"
#include "core/divination/DateTimeText.h"

#include <algorithm>
#include <array>

namespace seldora {

namespace {

struct DatedName {
    int month, day;
    const char* name;
};

struct LunarFestival {
    int month, day; // never in a leap month
    const char* name;
    const char* lunar;
};

constexpr std::array<LunarFestival, 12> kLunarFestivals = {{
    {1, 1, "春节", "农历正月初一"},    {1, 15, "元宵节", "农历正月十五"}, {2, 2, "龙抬头", "农历二月初二"},
    {3, 3, "上巳节", "农历三月初三"},  {5, 5, "端午节", "农历五月初五"},  {7, 7, "七夕节", "农历七月初七"},
    {7, 15, "中元节", "农历七月十五"}, {8, 15, "中秋节", "农历八月十五"}, {9, 9, "重阳节", "农历九月初九"},
    {10, 1, "寒衣节", "农历十月初一"}, {12, 8, "腊八节", "农历腊月初八"}, {12, 23, "小年", "农历腊月廿三"},
}};

// Festivals on a solar term, in the numbering from 立春; their lunar date moves from year to year.
struct TermFestival {
    int term;
    const char* name;
    const char* when;
};
constexpr std::array<TermFestival, 2> kTermFestivals = {{{5, "清明节", "清明节气"}, {22, "冬至节", "冬至节气"}}};

constexpr std::array<DatedName, 41> kFixedFestivals = {{
    {1, 1, "元旦"},           {2, 2, "世界湿地日"},       {2, 14, "情人节"},        {3, 3, "全国爱耳日"},
    {3, 5, "学雷锋纪念日"},   {3, 8, "妇女节"},           {3, 12, "植树节"},        {3, 15, "消费者权益日"},
    {3, 21, "世界森林日"},    {3, 22, "世界水日"},        {3, 23, "世界气象日"},    {4, 1, "愚人节"},
    {4, 7, "世界卫生日"},     {4, 22, "世界地球日"},      {4, 23, "世界读书日"},    {5, 1, "劳动节"},
    {5, 4, "青年节"},         {5, 8, "世界红十字日"},     {5, 12, "国际护士节"},    {5, 15, "国际家庭日"},
    {5, 31, "世界无烟日"},    {6, 1, "儿童节"},           {6, 5, "世界环境日"},     {6, 6, "全国爱眼日"},
    {6, 26, "国际禁毒日"},    {7, 1, "建党节"},           {7, 1, "香港回归纪念日"}, {7, 11, "世界人口日"},
    {8, 1, "建军节"},         {9, 10, "教师节"},          {9, 20, "全国爱牙日"},    {9, 27, "世界旅游日"},
    {10, 1, "国庆节"},        {10, 16, "世界粮食日"},     {10, 24, "联合国日"},     {10, 31, "万圣节前夜"},
    {11, 1, "万圣节"},        {12, 1, "世界艾滋病日"},    {12, 20, "澳门回归纪念日"}, {12, 24, "平安夜"},
    {12, 25, "圣诞节"},
}};

// The n-th given weekday (0 = Sunday) of a month.
struct WeekdayFestival {
    int month, nth, weekday;
    const char* name;
};
constexpr std::array<WeekdayFestival, 3> kWeekdayFestivals = {{
    {5, 2, 0, "母亲节"}, {6, 3, 0, "父亲节"}, {11, 4, 4, "感恩节"},
}};

constexpr std::array<const char*, 7> kWeekdays = {"日", "一", "二", "三", "四", "五", "六"};

std::string MonthDay(int month, int day) { return std::to_string(month) + "月" + std::to_string(day) + "日"; }

std::string Indented(const std::string& line) { return "\u3000\u3000" + line; }

bool Earlier(const Festival& a, const Festival& b) {
    return a.month != b.month ? a.month < b.month : a.day < b.day;
}

} // namespace

std::vector<Festival> TraditionalFestivals(int year) {
    std::vector<Festival> list;
    if (!AlmanacYears().contains(year)) return list;
    const std::int64_t first = DayNumber(year, 1, 1), last = DayNumber(year, 12, 31);
    for (std::int64_t n = first; n <= last; ++n) {
        const DateTime date = DateOfDayNumber(n);
        const auto lunar = SolarToLunar(date);
        if (!lunar || lunar->leap) continue;
        for (const LunarFestival& f : kLunarFestivals)
            if (f.month == lunar->month && f.day == lunar->day)
                list.push_back({f.name, date.month, date.day, f.lunar, true});
        // 除夕: the last day of the twelfth month, whether it has 29 or 30 days.
        const auto tomorrow = SolarToLunar(DateOfDayNumber(n + 1));
        if (lunar->month == 12 && tomorrow && tomorrow->month == 1 && tomorrow->day == 1)
            list.push_back({"除夕", date.month, date.day, lunar->day == 30 ? "农历腊月三十" : "农历腊月廿九", true});
    }
    for (const TermFestival& f : kTermFestivals) {
        const DateTime moment = SolarTermMoment(year, f.term);
        list.push_back({f.name, moment.month, moment.day, f.when, true});
    }
    std::stable_sort(list.begin(), list.end(), Earlier);
    return list;
}

std::vector<Festival> FestivalsOfYear(int year) {
    std::vector<Festival> list = TraditionalFestivals(year);
    if (list.empty()) return list;
    for (const DatedName& f : kFixedFestivals) list.push_back({f.name, f.month, f.day, "", false});
    for (const WeekdayFestival& f : kWeekdayFestivals) {
        const int firstWeekday = WeekdayOf(DateTime{year, f.month, 1});
        const int day = 1 + (f.weekday - firstWeekday + 7) % 7 + 7 * (f.nth - 1);
        list.push_back({f.name, f.month, day, "", false});
    }
    std::stable_sort(list.begin(), list.end(), Earlier);
    return list;
}

std::vector<std::string> FestivalLines(int year) {
    std::vector<std::string> lines;
    const std::string y = std::to_string(year);
    lines.push_back(y + "年中国传统节日");
    for (const Festival& f : TraditionalFestivals(year))
        lines.push_back(Indented(f.name + "：" + f.lunar + "，" + y + "年" + MonthDay(f.month, f.day) + "，星期" +
                                 kWeekdays[WeekdayOf(DateTime{year, f.month, f.day})]));
    lines.push_back(y + "年节日表一览");
    const std::vector<Festival> all = FestivalsOfYear(year);
    for (int month = 1; month <= 12; ++month) {
        lines.push_back(y + "年" + std::to_string(month) + "月节日大全一览");
        for (const Festival& f : all)
            if (f.month == month) lines.push_back(Indented(f.name + "(" + MonthDay(f.month, f.day) + ")"));
    }
    return lines;
}

std::string FestivalsText(int year) {
    std::string text;
    for (const std::string& line : FestivalLines(year)) text += (text.empty() ? "" : "\r\n") + line;
    return text;
}

} // namespace seldora
