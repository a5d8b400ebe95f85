#include "core/divination/AlmanacDays.h"

#include "core/calendar/ChineseCalendar.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace seldora {

namespace {

constexpr std::array<const char*, 12> kOfficers = {"建", "除", "满", "平", "定", "执",
                                                   "破", "危", "成", "收", "开", "闭"};
constexpr std::array<const char*, 12> kSpirits = {"青龙", "明堂", "天刑", "朱雀", "金匮", "天德",
                                                  "白虎", "玉堂", "天牢", "玄武", "司命", "勾陈"};
// 青龙 明堂 金匮 天德 玉堂 司命 walk the yellow road.
constexpr std::array<bool, 12> kYellow = {true, true, false, false, true, true, false, true, false, false, true, false};

// Our reading of the officers: a day of making and opening suits beginnings (weddings, business, moving), a
// day of removing suits cleansing and cures, a day of closing suits walls, dykes and burials.
const std::array<std::vector<std::string>, 12>& ActivityTable() {
    static const std::array<std::vector<std::string>, 12> table = {{
        {"出行", "上任", "会友", "上书", "求财", "祈福", "祭祀"},
        {"祭祀", "祈福", "沐浴", "扫舍", "求医", "治病", "解除", "除服"},
        {"祭祀", "祈福", "开市", "纳财", "交易", "立券", "修仓", "栽种"},
        {"祭祀", "修饰垣墙", "平治道涂", "涂泥", "补垣"},
        {"嫁娶", "纳采", "订盟", "冠笄", "会亲友", "入学", "纳畜", "祭祀", "祈福"},
        {"祭祀", "捕捉", "纳采", "立券", "修造", "栽种", "畋猎"},
        {"求医", "治病", "破屋", "坏垣", "拆卸"},
        {"嫁娶", "纳采", "安床", "祭祀", "祈福", "会亲友", "伐木"},
        {"嫁娶", "纳采", "订盟", "开市", "入学", "上任", "立券", "交易", "纳财", "出行", "移徙"},
        {"纳财", "收割", "捕捉", "纳畜", "入仓", "祭祀"},
        {"嫁娶", "纳采", "开市", "开工", "出行", "求嗣", "入学", "交易", "移徙", "入宅"},
        {"筑堤", "补垣", "塞穴", "安葬", "修坟", "祭祀"},
    }};
    return table;
}

int Mod12(int n) { return ((n % 12) + 12) % 12; }

std::string Indented(const std::string& line) { return "\u3000\u3000" + line; }

std::string ActivityLine(int officer) {
    std::string line = "【宜】：";
    const auto& activities = OfficerActivities(officer);
    for (size_t i = 0; i < activities.size(); ++i) line += (i ? " " : "") + activities[i];
    return line;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

} // namespace

const char* DayOfficerName(int officer) { return officer >= 0 && officer < 12 ? kOfficers[officer] : ""; }
const char* DaySpiritName(int spirit) { return spirit >= 0 && spirit < 12 ? kSpirits[spirit] : ""; }
bool IsYellowRoad(int spirit) { return spirit >= 0 && spirit < 12 && kYellow[spirit]; }

int DayOfficer(int dayBranch, int monthBranch) { return Mod12(dayBranch - monthBranch); }

int DaySpirit(int dayBranch, int monthBranch) {
    // 青龙's branch: 子 for the 寅 month (branch 3), then two steps on per month.
    const int dragon = Mod12(2 * (monthBranch - 3)) + 1;
    return Mod12(dayBranch - dragon);
}

const std::vector<std::string>& OfficerActivities(int officer) {
    static const std::vector<std::string> none;
    return officer >= 0 && officer < 12 ? ActivityTable()[officer] : none;
}

bool OfficerSuits(int officer, std::string_view activity) {
    const auto& list = OfficerActivities(officer);
    return std::find(list.begin(), list.end(), activity) != list.end();
}

std::optional<AlmanacDay> AlmanacDayOf(int year, int month, int day) {
    // Noon for the day (the late 子 hour from 23:00 belongs to the next day), the day's last second for the
    // month, which turns at the term's moment within the day.
    const auto noon = GanzhiNumbers(DateTime{year, month, day, 12, 0, 0});
    const auto evening = GanzhiNumbers(DateTime{year, month, day, 23, 59, 59});
    if (!noon || !evening || noon->day == 0 || evening->month == 0) return std::nullopt;
    const int dayBranch = BranchOf(noon->day), monthBranch = BranchOf(evening->month);
    return AlmanacDay{year, month, day, DayOfficer(dayBranch, monthBranch), DaySpirit(dayBranch, monthBranch)};
}

std::vector<AlmanacDay> WeddingDays(int year, int month) {
    std::vector<AlmanacDay> days;
    if (month < 1 || month > 12) return days;
    for (int d = 1; d <= DaysInMonth(year, month); ++d) {
        const auto a = AlmanacDayOf(year, month, d);
        if (a && IsYellowRoad(a->spirit) && OfficerSuits(a->officer, kWeddingActivity)) days.push_back(*a);
    }
    return days;
}

std::string AlmanacDayLine(const AlmanacDay& day) {
    char date[32];
    std::snprintf(date, sizeof date, "%04d年%02d月%02d日 ", day.year, day.month, day.day);
    return date + std::string(DaySpiritName(day.spirit)) + (IsYellowRoad(day.spirit) ? "(黄道)" : "(黑道)") +
           DayOfficerName(day.officer) + "日";
}

std::vector<std::pair<int, std::string>> AuspiciousDayLines(int year) {
    std::vector<std::pair<int, std::string>> lines;
    for (int month = 1; month <= 12; ++month) {
        if (month > 1) lines.emplace_back(month, std::to_string(year) + "年" + std::to_string(month) + "月结婚吉日一览表");
        for (const AlmanacDay& day : WeddingDays(year, month)) {
            lines.emplace_back(month, AlmanacDayLine(day));
            lines.emplace_back(month, ActivityLine(day.officer));
        }
    }
    for (size_t i = 1; i < lines.size(); ++i) lines[i].second = Indented(lines[i].second);
    return lines;
}

std::string AuspiciousDaysText(int year) {
    std::string text;
    for (const auto& [month, line] : AuspiciousDayLines(year)) text += (text.empty() ? "" : "\r\n") + line;
    return text;
}

} // namespace seldora
