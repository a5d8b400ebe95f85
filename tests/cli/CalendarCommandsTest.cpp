#include "cli/CliContext.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <iostream>
#include <sstream>

using namespace seldora;

namespace {

struct Output {
    int code;
    std::vector<nlohmann::json> objects;
    std::string text, err;
};

// The calendar commands need no data folder; standard input is replaced when `input` is given.
Output RunCalendarCli(std::vector<std::string> args, const std::string& input = {}) {
    std::istringstream in(input);
    std::streambuf* saved = std::cin.rdbuf(in.rdbuf());
    std::ostringstream out, err;
    const int code = cli::RunCli(args, out, err);
    std::cin.rdbuf(saved);
    Output result{code, {}, out.str(), err.str()};
    if (!args.empty() && args[0] == "--json") {
        std::istringstream lines(result.text);
        for (std::string line; std::getline(lines, line);) result.objects.push_back(nlohmann::json::parse(line));
    }
    return result;
}

} // namespace

TEST(CalendarCommands, LunarGivesTheLunarDateAndPillarsPerMoment) {
    const Output run = RunCalendarCli({"--json", "lunar", "2000-01-01T12:00", "2023-03-22T00:00"});
    ASSERT_EQ(run.code, 0) << run.err;
    ASSERT_EQ(run.objects.size(), 2u);
    const auto& a = run.objects[0];
    EXPECT_EQ(a["lunar_year"], 1999);
    EXPECT_EQ(a["lunar_month"], 11);
    EXPECT_EQ(a["lunar_day"], 25);
    EXPECT_EQ(a["leap"], false);
    EXPECT_EQ(a["pillars"], (nlohmann::json{"己卯", "丙子", "戊午", "戊午"}));
    EXPECT_EQ(a["pillar_numbers"], (nlohmann::json{16, 13, 55, 55}));
    EXPECT_EQ(run.objects[1]["leap"], true);
}

TEST(CalendarCommands, TermsListTheYearFromSpringAndReadRangesAndStandardInput) {
    const Output run = RunCalendarCli({"--json", "terms", "2000"});
    ASSERT_EQ(run.code, 0) << run.err;
    ASSERT_EQ(run.objects.size(), 1u);
    const auto& terms = run.objects[0]["terms"];
    ASSERT_EQ(terms.size(), 24u);
    EXPECT_EQ(terms[0], (nlohmann::json{{"n", 1}, {"name", "立春"}, {"time", "2000-02-04 20:40:23"}}));
    EXPECT_EQ(terms[22], (nlohmann::json{{"n", 23}, {"name", "小寒"}, {"time", "2000-01-06 09:00:41"}}));

    const Output table = RunCalendarCli({"terms", "1880..2100"});
    ASSERT_EQ(table.code, 0);
    EXPECT_EQ(std::count(table.text.begin(), table.text.end(), '\n'), 221);

    const Output piped = RunCalendarCli({"--json", "terms", "-"}, "2024\n");
    ASSERT_EQ(piped.objects.size(), 1u);
    EXPECT_EQ(piped.objects[0]["terms"][0]["time"], "2024-02-04 16:27:06");
}

TEST(CalendarCommands, BaziGivesTheElevenTextsStrengthsAndReport) {
    const Output run = RunCalendarCli({"--json", "bazi", "2000-01-01", "12", "1990-06-15 10"});
    ASSERT_EQ(run.code, 0) << run.err;
    ASSERT_EQ(run.objects.size(), 2u);
    const auto& j = run.objects[0];
    const std::pair<const char*, const char*> texts[] = {
        {"day_master", "土"},    {"same_side", "土火"},     {"same_total", "6"},    {"opposite_side", "木水金"},
        {"opposite_total", "2.4"}, {"difference", "3.6"},    {"verdict", "八字过强"}, {"favourable", "金"},
        {"same_detail", "土 3，火 3， 共计 6 分"}, {"opposite_detail", "木 1.2，水 1.2， 金 0， 共计 2.4 分"},
        {"unfavourable", "火"}};
    for (const auto& [key, value] : texts) EXPECT_EQ(j[key], value) << key;
    EXPECT_DOUBLE_EQ(j["strengths"]["木"].get<double>(), 1.2);
    EXPECT_DOUBLE_EQ(j["strengths"]["火"].get<double>(), 3.0);
    ASSERT_TRUE(j["report"].is_array());
    EXPECT_EQ(j["report"][2], "八字四柱:己卯 丙子 戊午 戊午");
    EXPECT_EQ(run.objects[1]["difference"], "-3.94");
}

TEST(CalendarCommands, BaziRule23MovesOnlyTheLunarDate) {
    const Output plain = RunCalendarCli({"--json", "bazi", "2023-03-21", "23"});
    const Output moved = RunCalendarCli({"--json", "bazi", "2023-03-21", "23", "--rule23"});
    ASSERT_EQ(plain.code, 0);
    ASSERT_EQ(moved.code, 0);
    EXPECT_EQ(plain.objects[0]["report"][1], "农历日期:癸卯年2月30日 子时");
    EXPECT_EQ(moved.objects[0]["report"][1], "农历日期:癸卯年闰2月1日 子时");
    EXPECT_EQ(plain.objects[0]["report"][2], moved.objects[0]["report"][2]);
}

// The years the baby and Zi Wei pages offer run to 2060; the calendar answers to the end of 2100.
TEST(CalendarCommands, YearsTo2100AnswerWithRealValues) {
    const Output lunar = RunCalendarCli({"--json", "lunar", "2060-06-15T12:00", "2100-12-31T23:59", "2101-01-01T00:00"});
    EXPECT_EQ(lunar.code, 2) << "the day after the range is refused";
    EXPECT_EQ(lunar.err.rfind("日期超出农历换算的范围", 0), 0u) << lunar.err;
    ASSERT_EQ(lunar.objects.size(), 2u);
    EXPECT_EQ(lunar.objects[0]["lunar_year"], 2060);
    EXPECT_EQ(lunar.objects[0]["lunar_month"], 5);
    EXPECT_EQ(lunar.objects[0]["lunar_day"], 17);
    EXPECT_EQ(lunar.objects[0]["pillars"], (nlohmann::json{"庚辰", "壬午", "己未", "庚午"}));
    EXPECT_EQ(lunar.objects[1]["lunar_year"], 2100);
    EXPECT_EQ(lunar.objects[1]["lunar_month"], 12);

    const Output bazi = RunCalendarCli({"--json", "bazi", "2060-06-15", "12"});
    ASSERT_EQ(bazi.code, 0) << bazi.err;
    const auto& chart = bazi.objects[0];
    EXPECT_EQ(chart["day_master"], "土");
    EXPECT_FALSE(chart["favourable"].get<std::string>().empty());
    EXPECT_FALSE(chart["unfavourable"].get<std::string>().empty());
    EXPECT_EQ(chart["report"][2], "八字四柱:庚辰 壬午 己未 庚午");

    const Output terms = RunCalendarCli({"--json", "terms", "2100"});
    ASSERT_EQ(terms.code, 0) << terms.err;
    EXPECT_EQ(terms.objects[0]["terms"][0]["time"], "2100-02-04 03:01:43");
    EXPECT_EQ(terms.objects[0]["terms"][21]["time"], "2100-12-22 03:52:20");
}

TEST(CalendarCommands, MalformedInputIsAnError) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"lunar", "2000-01-01"}, {"terms", "year"}, {"bazi", "2000-01-01"}, {"bazi"}}) {
        const Output run = RunCalendarCli(args);
        EXPECT_EQ(run.code, 2) << args[0];
        EXPECT_FALSE(run.err.empty()) << args[0];
    }
}

TEST(CalendarCommands, MalformedAndOutOfRangeInputIsRefusedOnStandardError) {
    struct Case {
        std::vector<std::string> args;
        const char* message; // the beginning of the message
    };
    const std::vector<Case> cases = {
        {{"lunar", "2000-01-01T99:99"}, "时间应在 00:00:00 到 23:59:59 之间"},
        {{"lunar", "2023-13-01T12:00"}, "日期不存在：2023-13-01"},
        {{"lunar", "2023-02-29T12:00"}, "日期不存在：2023-02-29"},
        {{"lunar", "1800-01-01T00:00"}, "日期超出农历换算的范围"},
        {{"lunar", "1901-02-18T00:00"}, "日期超出农历换算的范围"},
        {{"lunar", "2000-01-01"}, "时间的格式应为"},
        {{"bazi", "2023-02-29", "12"}, "日期不存在：2023-02-29"},
        {{"bazi", "2000-01-01", "99"}, "时间应在 00:00:00 到 23:59:59 之间"},
        {{"bazi", "1800-01-01 12"}, "日期超出农历换算的范围"},
        {{"bazi", "2000-01-01"}, "缺少出生时辰"},
        {{"bazi"}, "用法"},
        {{"terms", "2000..1999"}, "年份范围的起点晚于终点"},
        {{"terms", "1800"}, "节气表只有"},
        {{"terms", "2000..3000"}, "节气表只有"},
        {{"terms", "year"}, "年份应为数字"},
    };
    for (const Case& c : cases) {
        const Output run = RunCalendarCli(c.args);
        EXPECT_EQ(run.code, 2) << c.args[0] << " " << c.args.back();
        EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
        EXPECT_EQ(run.text, "") << "nothing answered for " << c.args.back();
    }
}

TEST(CalendarCommands, ABadLineInBatchModeIsAnsweredInItsPlaceAndTheRestStillAre) {
    const Output lunar = RunCalendarCli({"--json", "lunar", "-"}, "2000-01-01T12:00\n2023-02-29T12:00\n2024-02-10T00:00\n");
    EXPECT_EQ(lunar.code, 2);
    ASSERT_EQ(lunar.objects.size(), 3u) << lunar.text;
    EXPECT_EQ(lunar.objects[0]["lunar_day"], 25);
    EXPECT_EQ(lunar.objects[1], (nlohmann::json{{"input", "2023-02-29T12:00"}, {"error", "日期不存在：2023-02-29"}}));
    EXPECT_EQ(lunar.objects[2]["lunar_day"], 1);

    const Output bazi = RunCalendarCli({"--json", "bazi", "-"}, "2000-01-01 99\n2000-01-01 12\n");
    EXPECT_EQ(bazi.code, 2);
    ASSERT_EQ(bazi.objects.size(), 2u);
    EXPECT_TRUE(bazi.objects[0].contains("error"));
    EXPECT_EQ(bazi.objects[1]["favourable"], "金");

    const Output terms = RunCalendarCli({"--json", "terms", "-"}, "2000..1999\n2024\n");
    EXPECT_EQ(terms.code, 2);
    ASSERT_EQ(terms.objects.size(), 2u);
    EXPECT_EQ(terms.objects[0]["input"], "2000..1999");
    EXPECT_EQ(terms.objects[1]["year"], 2024);

    // Without --json the refusal goes to standard error and the good lines are answered as text.
    const Output plain = RunCalendarCli({"lunar", "-"}, "2023-02-29T12:00\n2000-01-01T12:00\n");
    EXPECT_EQ(plain.code, 2);
    EXPECT_EQ(plain.err, "日期不存在：2023-02-29\n");
    EXPECT_EQ(std::count(plain.text.begin(), plain.text.end(), '\n'), 1);
}

// 立春 of 2024 fell at 16:27 (Beijing time): a birth at 16:50 is in the dragon year's first month however
// the minute is written, one at 16:00 is not.
TEST(CalendarCommands, TheBirthMinuteDecidesTheYearAndMonthPillars) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--json", "bazi", "2024-02-04", "16:50"}, {"--json", "bazi", "2024-02-04 16:50"},
          {"--json", "bazi", "2024-02-04T16:50"}, {"--json", "bazi", "2024-02-04", "16", "--minute", "50"}}) {
        const Output run = RunCalendarCli(args);
        ASSERT_EQ(run.code, 0) << run.err;
        ASSERT_EQ(run.objects.size(), 1u);
        EXPECT_EQ(run.objects[0]["birth"], "2024-02-04 16:50") << args[3];
        EXPECT_EQ(run.objects[0]["report"][0], "公历日期:2024年02月04日 16时50分（北京时间）") << args[3];
        EXPECT_EQ(run.objects[0]["report"][2].get<std::string>().substr(0, 26), "八字四柱:甲辰 丙寅") << args[3];
    }
    const Output before = RunCalendarCli({"--json", "bazi", "2024-02-04", "16"});
    ASSERT_EQ(before.code, 0) << before.err;
    EXPECT_EQ(before.objects[0]["report"][2].get<std::string>().substr(0, 26), "八字四柱:癸卯 乙丑");

    const Output lunar = RunCalendarCli({"--json", "lunar", "2024-02-04", "16", "2024-02-04T16", "--minute", "50"});
    ASSERT_EQ(lunar.code, 0) << lunar.err;
    ASSERT_EQ(lunar.objects.size(), 2u);
    for (const auto& j : lunar.objects) EXPECT_EQ(j["pillars"][1], "丙寅");

    // A minute written twice is refused rather than one of them dropped.
    const Output twice = RunCalendarCli({"bazi", "2024-02-04", "16:50", "--minute", "10"});
    EXPECT_EQ(twice.code, 2);
    EXPECT_EQ(twice.err, "时间里已有分钟，不能再用 --minute：2024-02-04 16:50\n");
    const Output seconds = RunCalendarCli({"bazi", "2024-02-04T16:50:10"});
    EXPECT_EQ(seconds.code, 2);
    EXPECT_EQ(seconds.err, "出生时间的格式应为 YYYY-MM-DD HH[:MM]：2024-02-04T16:50:10\n");
}

TEST(CalendarCommands, LeapMonthsAreMarkedInTheReportAndTheLunarLine) {
    const Output bazi = RunCalendarCli({"--json", "bazi", "2020-05-23", "12"});
    ASSERT_EQ(bazi.code, 0) << bazi.err;
    EXPECT_EQ(bazi.objects[0]["report"][1], "农历日期:庚子年闰4月1日 午时");
    const Output lunar = RunCalendarCli({"lunar", "2020-05-23T12:00"});
    EXPECT_NE(lunar.text.find("农历 2020年闰4月1日"), std::string::npos) << lunar.text;
}

// 23:10 Beijing time in Ürümqi (87.6° E) on 1 June 2016 was 21:02 by the sun there.
TEST(CalendarCommands, TrueSolarTimeMovesTheDayAndTheHour) {
    const Output run = RunCalendarCli({"--json", "bazi", "2016-06-01", "23:10", "--longitude", "87.6", "--solar-time"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto& j = run.objects[0];
    EXPECT_EQ(j["solar_time"].get<std::string>().substr(0, 16), "2016-06-01 21:02");
    EXPECT_NEAR(j["correction_minutes"].get<double>(), -128, 1.0);
    EXPECT_EQ(j["beijing_time"], "2016-06-01 23:10:00");
    const std::string pillars = j["report"][2];
    EXPECT_EQ(pillars.substr(pillars.size() - 13), "甲寅 乙亥") << pillars;
    EXPECT_EQ(j["report"][0],
              "公历日期:2016年06月01日 23时10分（北京时间 2016-06-01 23:10，真太阳时 2016-06-01 21:02（东经 87.60°，"
              "校正 -127.5 分钟））");

    // The longitude alone changes nothing; lunar and ziwei read the same clock.
    const Output beijing = RunCalendarCli({"--json", "bazi", "2016-06-01", "23:10", "--longitude", "87.6"});
    EXPECT_FALSE(beijing.objects[0].contains("solar_time"));
    EXPECT_EQ(beijing.objects[0]["report"][2].get<std::string>().substr(26), " 乙卯 丙子");
    const Output lunar = RunCalendarCli({"--json", "lunar", "2016-06-01T23:10", "--longitude", "87.6", "--solar-time"});
    ASSERT_EQ(lunar.code, 0) << lunar.err;
    EXPECT_EQ(lunar.objects[0]["pillars"][2], "甲寅");
    EXPECT_EQ(lunar.objects[0]["pillars"][3], "乙亥");
    EXPECT_TRUE(lunar.objects[0].contains("correction_minutes"));

    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"bazi", "2016-06-01", "23:10", "--solar-time"},
          {"bazi", "2016-06-01", "23:10", "--longitude", "200"},
          {"lunar", "2016-06-01T23:10", "--longitude", "west"}}) {
        const Output refused = RunCalendarCli(bad);
        EXPECT_EQ(refused.code, 2) << bad.back();
        EXPECT_FALSE(refused.err.empty());
    }
}

// China kept summer time from 1986 to 1991: a clock time of those summers is read back to Beijing time.
TEST(CalendarCommands, SummerTimeClocksAreReadAsStandardTime) {
    const Output run = RunCalendarCli({"--json", "bazi", "1988-07-01", "12:30"});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto& j = run.objects[0];
    EXPECT_EQ(j["beijing_time"], "1988-07-01 11:30:00");
    EXPECT_EQ(j["note"], "出生时在夏令时期间，时钟比北京时间快一小时，已按北京时间 1988年7月1日11:30 排盘");
    EXPECT_EQ(j["report"][0], "公历日期:1988年07月01日 12时30分（夏令时，北京时间 1988-07-01 11:30）");
    EXPECT_EQ(j["report"][1], j["note"]);
    const Output lunar = RunCalendarCli({"--json", "lunar", "1988-07-01T13:30"});
    ASSERT_EQ(lunar.code, 0) << lunar.err;
    EXPECT_EQ(lunar.objects[0]["pillars"][3].get<std::string>().substr(3), "午") << "12:30 standard time";
    const Output skipped = RunCalendarCli({"bazi", "1988-04-17", "02:30"});
    EXPECT_EQ(skipped.code, 2);
    EXPECT_NE(skipped.err.find("不存在"), std::string::npos) << skipped.err;
}
