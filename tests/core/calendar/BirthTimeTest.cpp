#include "core/calendar/BirthTime.h"
#include "core/calendar/ChinaSummerTime.h"
#include "core/calendar/ChineseCalendar.h"
#include "core/calendar/ElementProfile.h"
#include "core/calendar/SolarTime.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>

using namespace seldora;

// Corrections computed independently: the longitude's four minutes a degree plus the equation of time of
// the Swiss Ephemeris (swe_time_equ) at the same instant.
TEST(SolarTime, CorrectionsAgreeWithAnIndependentComputationToAMinute) {
    struct Case {
        const char* place;
        double longitude;
        DateTime beijing;
        double correction;  // minutes
        const char* solar;  // "HH:MM"
    };
    const Case cases[] = {
        {"乌鲁木齐", 87.6, {2016, 6, 1, 23, 10}, -127.51, "21:02"},
        {"哈尔滨", 126.63, {2016, 11, 3, 12, 0}, 42.96, "12:42"},
        {"喀什", 75.99, {2016, 2, 11, 8, 0}, -190.25, "04:49"},
        {"拉萨", 91.13, {1990, 7, 26, 6, 0}, -121.98, "03:58"},
        {"上海", 121.47, {2050, 12, 25, 18, 30}, 5.83, "18:35"},
    };
    for (const Case& c : cases) {
        const SolarTimeReading r = TrueSolarTime(c.beijing, c.longitude);
        EXPECT_NEAR(r.correctionMinutes, c.correction, 1.0) << c.place;
        // The solar time against the independent one, "HH:MM" rounded down, within a minute.
        const int minutes = r.solar.hour * 60 + r.solar.minute;
        const int expected = std::stoi(std::string(c.solar).substr(0, 2)) * 60 + std::stoi(std::string(c.solar).substr(3));
        EXPECT_LE(std::abs(minutes - expected), 1) << c.place << " " << ToText(r.solar);
    }
    EXPECT_NEAR(EquationOfTimeMinutes({2016, 11, 3, 12}), 16.4, 0.2);
    EXPECT_NEAR(EquationOfTimeMinutes({2016, 2, 11, 12}), -14.2, 0.2);
    // At 120° E only the equation of time is left; across midnight the date moves with the clock.
    EXPECT_EQ(TrueSolarTime({2016, 2, 11, 0, 5}, 120.0).solar, (DateTime{2016, 2, 10, 23, 50, 46}));
}

// 23:10 Beijing time in Ürümqi on 1 June 2016 is 21:02 there: the 亥 hour of the same day, where Beijing's
// clock would give the 子 hour of the next.
TEST(BirthTime, TheDayAndTheHourFollowTheBirthplaceTheYearAndMonthBeijingTime) {
    const BirthTime time = ReadBirthTime({2016, 6, 1, 23, 10}, 87.6, true);
    ASSERT_TRUE(time.solarTime);
    const auto pillars = GanzhiTexts(time.standard, time.local);
    ASSERT_TRUE(pillars);
    EXPECT_EQ((*pillars)[2], "甲寅");
    EXPECT_EQ((*pillars)[3], "乙亥");
    EXPECT_EQ((*GanzhiTexts({2016, 6, 1, 23, 10}))[2], "乙卯") << "Beijing's clock already counts the next day";
    EXPECT_EQ(BirthTimeCaption(time),
              "北京时间 2016-06-01 23:10，真太阳时 2016-06-01 21:02（东经 87.60°，校正 -127.5 分钟）");

    // 立春 2024 at 16:27 Beijing time: a birth at 16:50 in Kashgar, 13:xx by the sun there, is in the 寅
    // month all the same, since the term is an instant.
    const BirthTime kashgar = ReadBirthTime({2024, 2, 4, 16, 50}, 75.99, true);
    EXPECT_EQ(kashgar.local.hour, 13);
    const auto early = GanzhiTexts(kashgar.standard, kashgar.local);
    EXPECT_EQ((*early)[0], "甲辰");
    EXPECT_EQ((*early)[1], "丙寅");
    EXPECT_EQ((*early)[3].substr(3), "未");

    // Without the tick box, or without a longitude, nothing moves.
    for (const BirthTime& same : {ReadBirthTime({2016, 6, 1, 23, 10}, 87.6, false),
                                  ReadBirthTime({2016, 6, 1, 23, 10}, std::nullopt, true)}) {
        EXPECT_FALSE(same.adjusted());
        EXPECT_EQ(same.local, (DateTime{2016, 6, 1, 23, 10}));
        EXPECT_EQ(BirthTimeCaption(same), "北京时间");
    }
    const ElementProfile solar = ComputeElementProfile(time.standard, time.local);
    EXPECT_EQ(solar.dayMaster, "木");
}

TEST(BirthTime, LongitudesAreDecimalDegreesEastInsideChina) {
    EXPECT_EQ(ParseLongitude("87.6"), 87.6);
    EXPECT_EQ(ParseLongitude(" 120 "), 120.0);
    EXPECT_EQ(ParseLongitude("73"), 73.0);
    EXPECT_EQ(ParseLongitude("135.5"), 135.5);
    for (const char* bad : {"", "72.9", "135.6", "-87.6", "87.6E", "东经87", "nan", "inf", "1e9"})
        EXPECT_FALSE(ParseLongitude(bad)) << bad;
}

TEST(ChinaSummerTime, ClockTimesOfTheSummersAreReadBackToStandardTime) {
    const SummerTimeReading summer = ReadChinaClock({1988, 7, 1, 12, 30});
    EXPECT_TRUE(summer.summer);
    EXPECT_EQ(summer.standard, (DateTime{1988, 7, 1, 11, 30}));
    EXPECT_EQ(summer.note, "出生时在夏令时期间，时钟比北京时间快一小时，已按北京时间 1988年7月1日11:30 排盘");
    EXPECT_TRUE(summer.problem.empty());

    // The skipped hour of a start day never existed; the hour after it is summer time.
    EXPECT_EQ(ReadChinaClock({1988, 4, 17, 2, 30}).problem,
              "1988年4月17日02:30 不存在：当天凌晨2点时钟拨快到3点（夏令时开始），请核对出生时间");
    EXPECT_EQ(ReadChinaClock({1988, 4, 17, 1, 59}).standard, (DateTime{1988, 4, 17, 1, 59}));
    EXPECT_EQ(ReadChinaClock({1988, 4, 17, 3, 0}).standard, (DateTime{1988, 4, 17, 2, 0}));
    // The hour seen twice on an end day is read as summer time, with a note; from 02:00 it is standard.
    const SummerTimeReading twice = ReadChinaClock({1988, 9, 11, 1, 30});
    EXPECT_EQ(twice.standard, (DateTime{1988, 9, 11, 0, 30}));
    EXPECT_NE(twice.note.find("出现两次，按夏令时读"), std::string::npos);
    EXPECT_FALSE(ReadChinaClock({1988, 9, 11, 2, 0}).summer);
    EXPECT_EQ(ReadChinaClock({1988, 9, 11, 0, 59}).standard, (DateTime{1988, 9, 10, 23, 59}));
    // Other years, the wartime summers among them, are standard time.
    for (const DateTime& plain : {DateTime{1985, 7, 1, 12}, DateTime{1992, 7, 1, 12}, DateTime{1947, 7, 1, 12}}) {
        EXPECT_FALSE(ReadChinaClock(plain).summer);
        EXPECT_EQ(ReadChinaClock(plain).standard, plain);
    }
    // Read together with true solar time, the summer hour comes off first.
    const BirthTime both = ReadBirthTime({1988, 7, 1, 12, 30}, 120.0, true);
    EXPECT_EQ(both.standard, (DateTime{1988, 7, 1, 11, 30}));
    EXPECT_EQ(both.local.hour, 11);
}

// The committed summers are those of the system's time-zone database: every change of Asia/Shanghai from
// 1986 to 1991 that `zdump -v` lists.
TEST(ChinaSummerTime, TheTableAgreesWithTheTimeZoneDatabase) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen("zdump -v -c 1986,1992 Asia/Shanghai 2>/dev/null", "r"), pclose);
    ASSERT_TRUE(pipe);
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe.get())) output += buffer;
    if (output.find("isdst=1") == std::string::npos) GTEST_SKIP() << "zdump or its Asia/Shanghai data missing";
    // "Asia/Shanghai  Sat May  3 18:00:00 1986 UT = Sun May  4 03:00:00 1986 CDT isdst=1 gmtoff=32400":
    // the first second of summer time, and after the last one the first of standard time.
    static const std::map<std::string, int> months = {{"Jan", 1}, {"Feb", 2}, {"Mar", 3}, {"Apr", 4},
                                                      {"May", 5}, {"Jun", 6}, {"Jul", 7}, {"Aug", 8},
                                                      {"Sep", 9}, {"Oct", 10}, {"Nov", 11}, {"Dec", 12}};
    std::map<int, std::pair<DateTime, DateTime>> changes;
    std::istringstream lines(output);
    bool previousSummer = false;
    for (std::string line; std::getline(lines, line);) {
        const auto equals = line.find(" = ");
        if (equals == std::string::npos) continue;
        std::istringstream local(line.substr(equals + 3));
        std::string weekday, month, clock, zone, dst;
        int day = 0, year = 0;
        local >> weekday >> month >> day >> clock >> year >> zone >> dst;
        if (!local || months.count(month) == 0 || clock.size() != 8) continue; // "= NULL" bounds
        const bool summer = dst == "isdst=1";
        DateTime at{year, months.at(month), day, std::stoi(clock.substr(0, 2)), std::stoi(clock.substr(3, 2)),
                    std::stoi(clock.substr(6, 2))};
        if (summer && !previousSummer && at.second == 0) changes[year].first = at;
        if (!summer && previousSummer && at.second == 0) changes[year].second = at;
        previousSummer = summer;
    }
    ASSERT_EQ(changes.size(), kChinaSummerTime.size()) << output;
    for (const SummerTimePeriod& p : kChinaSummerTime) {
        // Summer time begins at 03:00 summer time on the start day; standard time is back at 01:00.
        EXPECT_EQ(changes[p.year].first, (DateTime{p.year, p.startMonth, p.startDay, 3, 0, 0})) << p.year;
        EXPECT_EQ(changes[p.year].second, (DateTime{p.year, p.endMonth, p.endDay, 1, 0, 0})) << p.year;
    }
}
