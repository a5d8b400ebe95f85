#pragma once
// The almanac of a day: its officer of the twelve (建除十二神), its spirit of the twelve with the yellow
// (黄道, auspicious) or black (黑道) road, and what its officer suits. Both follow from the day's branch and
// the branch of its solar month; the wedding days are the yellow-road days whose officer suits 嫁娶.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace seldora {

// Officers 0..11: 建 除 满 平 定 执 破 危 成 收 开 闭. Spirits 0..11: 青龙 明堂 天刑 朱雀 金匮 天德 白虎 玉堂
// 天牢 玄武 司命 勾陈.
const char* DayOfficerName(int officer);
const char* DaySpiritName(int spirit);
bool IsYellowRoad(int spirit);

// For branches 1..12 (子 … 亥). The officer 建 falls on the day whose branch is the month's; 青龙 starts at
// 子 in the 寅 and 申 months and two branches on for each month after.
int DayOfficer(int dayBranch, int monthBranch);
int DaySpirit(int dayBranch, int monthBranch);

// What the officer's day suits, in the order the page lists it.
const std::vector<std::string>& OfficerActivities(int officer);
bool OfficerSuits(int officer, std::string_view activity);

inline constexpr const char* kWeddingActivity = "嫁娶";

struct AlmanacDay {
    int year = 0, month = 0, day = 0;
    int officer = 0, spirit = 0;
};

// The almanac of a Gregorian date; nullopt where the calendar has no pillars. The month is the one in force
// at the end of the day, so the day of a month's first term repeats the officer of the day before.
std::optional<AlmanacDay> AlmanacDayOf(int year, int month, int day);

// The wedding days of a Gregorian month in date order.
std::vector<AlmanacDay> WeddingDays(int year, int month);

// "2016年01月03日 青龙(黄道)成日".
std::string AlmanacDayLine(const AlmanacDay& day);

// The lines of the auspicious-days page with the month each belongs to: every month from February opens
// with "2016年N月结婚吉日一览表", each day is its line and a line "【宜】：" with its activities; every line
// but the first of the page is indented with two full-width spaces.
std::vector<std::pair<int, std::string>> AuspiciousDayLines(int year);

// The page's text: the lines joined by CR LF.
std::string AuspiciousDaysText(int year);

} // namespace seldora
