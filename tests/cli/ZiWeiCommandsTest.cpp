/*
 * Runs the ziwei subcommand and checks its chart: the 33 printed lines, the JSON fields for
 * palaces, bureau and star places, the summer-time and true-solar-time conversions, the ways of
 * giving the minute, and the exact refusal messages. RunZiWei puts "ziwei" in front of the
 * arguments and runs it in one temporary root, made on its first call and kept for the rest of the
 * process. JsonOf adds "--json" first, expects exit code 0 and parses standard output as one JSON
 * document. After RunZiWei adds its own word, the arguments read `ziwei --json date hour ...`.
 */
#include "cli/CliRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

using namespace seldora;

namespace {

// The function-local static root is built on the first call and shared by every later call in this
// file.
test::CliRun RunZiWei(std::vector<std::string> args) {
    static const test::TempDir root;
    // Putting the subcommand at the front lets each test pass only the arguments that ziwei itself
    // takes.
    args.insert(args.begin(), "ziwei");
    return test::RunCliIn(root.path(), std::move(args));
}

nlohmann::json JsonOf(std::vector<std::string> args) {
    // RunZiWei later puts "ziwei" before this, so "--json" ends up as the second argument and not
    // the first.
    args.insert(args.begin(), "--json");
    const test::CliRun run = RunZiWei(args);
    EXPECT_EQ(run.code, 0) << run.err;
    // Parsing only when the exit code is 0 means a failed run gives an empty json. The EXPECT_EQ
    // above has already recorded that failure.
    return run.code == 0 ? nlohmann::json::parse(run.out) : nlohmann::json{};
}

} // namespace

TEST(ZiWeiCommand, JsonHoldsTheLinesPalacesBureauAndStars) {
    const auto j = JsonOf({"1990-05-20", "12"});
    ASSERT_EQ(j["lines"].size(), 33u);
    EXPECT_EQ(j["lines"][0], "┌──────────┬──────────┬──────────┬──────────┐");
    // China kept summer time in 1990: the clock's 12:00 was 11:00 Beijing standard time.
    EXPECT_EQ(j["lines"][12].get<std::string>().find("1990-05-20 11:00") != std::string::npos, true);
    // The beijing_time field carries seconds, while the chart line shows only hours and minutes.
    EXPECT_EQ(j["beijing_time"], "1990-05-20 11:00:00");
    EXPECT_TRUE(j.contains("note"));
    EXPECT_EQ(j["ming_palace"], "亥");
    EXPECT_EQ(j["body_palace"], "亥");
    EXPECT_EQ(j["bureau"], "土五局(屋上土)");
    EXPECT_EQ(j["bureau_number"], 5);
    // With no --chart option, 62 stars are placed. --chart 0 gives 26 and --chart 1 gives 31, so a
    // lower chart level places fewer stars.
    EXPECT_EQ(j["stars"].size(), 62u);
    EXPECT_EQ(j["stars"]["紫微"], "亥");
    EXPECT_EQ(j["stars"]["天府"], "巳");

    EXPECT_EQ(JsonOf({"1990-05-20", "12", "--chart", "0"})["stars"].size(), 26u);
    EXPECT_EQ(JsonOf({"1990-05-20", "12", "--chart", "1"})["stars"].size(), 31u);
    const auto woman = JsonOf({"2020-05-23", "0", "--female", "--minute", "7", "--stars", "0"});
    EXPECT_EQ(woman["bureau"], "金四局(白蜡金)");
    EXPECT_EQ(woman["ming_palace"], "巳");
    EXPECT_NE(woman["lines"][12].get<std::string>().find("2020-05-23 00:07"), std::string::npos);
    EXPECT_NE(woman["lines"][16].get<std::string>().find("阳女"), std::string::npos);
    const auto last = JsonOf({"2050-12-31", "23"});
    EXPECT_EQ(last["lines"].size(), 33u);
    EXPECT_NE(last["lines"][14].get<std::string>().find("庚午年冬月"), std::string::npos);
    // The last year of the page and of the calendar.
    EXPECT_EQ(JsonOf({"2100-12-31", "23"})["lines"].size(), 33u);
}

// 1995-01-16 is the 16th of the twelfth lunar month with a 土五局: the division rule puts 紫微 in 酉, and
// 天府 mirrors it in 未.
TEST(ZiWeiCommand, ZiWeiStandsWhereTheDivisionRulePutsIt) {
    const auto j = JsonOf({"1995-01-16", "12"});
    EXPECT_EQ(j["bureau_number"], 5);
    EXPECT_EQ(j["stars"]["紫微"], "酉");
    EXPECT_EQ(j["stars"]["天府"], "未");
}

// 23:10 Beijing time in Ürümqi is 21:02 there: the chart is drawn for the 亥 hour of the same day.
TEST(ZiWeiCommand, TrueSolarTimeGivesTheHourOfTheBirthplace) {
    // With --solar-time, longitude 87.6 moves the clock time 23:10 back to 21:02. The solar_time
    // field is compared only up to its minutes, the first 16 characters.
    const auto j = JsonOf({"2016-06-01", "23:10", "--longitude", "87.6", "--solar-time"});
    EXPECT_EQ(j["solar_time"].get<std::string>().substr(0, 16), "2016-06-01 21:02");
    EXPECT_NE(j["lines"][12].get<std::string>().find("2016-06-01 21:02"), std::string::npos) << j["lines"][12];
    // The stars equal those of a plain 21:02 input, which shows the chart is drawn from the solar
    // time and not from the clock time.
    EXPECT_EQ(JsonOf({"2016-06-01", "21:02"})["stars"], j["stars"]);
}

TEST(ZiWeiCommand, TheMinuteMayFollowTheHour) {
    // Every spelling of 00:07 must give the same JSON document, field by field: an hour with a
    // minute, a date joined by T, and an unpadded 0:7.
    const auto option = JsonOf({"2020-05-23", "0", "--minute", "7"});
    EXPECT_EQ(JsonOf({"2020-05-23", "0:07"}), option);
    EXPECT_EQ(JsonOf({"2020-05-23T00:07"}), option);
    EXPECT_EQ(JsonOf({"2020-05-23 0:7"}), option);
}

TEST(ZiWeiCommand, PrintsTheThirtyThreeLines) {
    const test::CliRun run = RunZiWei({"1990-05-20", "12"});
    ASSERT_EQ(run.code, 0) << run.err;
    std::istringstream in(run.out);
    int count = 0;
    // std::getline strips only '\n', so a line ending in "\r\n" would leave a '\r' behind. The
    // loop counts the lines while checking each one.
    for (std::string line; std::getline(in, line); ++count) EXPECT_EQ(line.find('\r'), std::string::npos);
    EXPECT_EQ(count, 33);
}

TEST(ZiWeiCommand, RefusesWhatThePageRefuses) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"2016-04-31", "12"}, "公历 2016 年 4 月没有 31 日，请重新选择日期。"},
        {{"1901-01-01", "12"}, "公历 1901-01-01 超出了农历换算的范围，无法排盘。"},
        {{"1900-06-01", "12"}, "年份应为 1901 到 2100 之间的整数：1900"},
        {{"2101-06-01", "12"}, "年份应为 1901 到 2100 之间的整数：2101"},
        {{"2016-01-01", "24"}, "时辰应为 0 到 23 之间的整数：24"},
        {{"2016-01-01", "noon"}, "时辰应为 0 到 23 之间的整数：noon"},
        {{"2016-01-01"}, "用法：ziwei 1990-05-20 12[:MM] [--minute M] [--female] [--chart 0..3] [--stars 0..3]"},
        {{"2016/01/01", "1"}, "用法：ziwei 1990-05-20 12[:MM] [--minute M] [--female] [--chart 0..3] [--stars 0..3]"},
        {{"2016-01-01", "1", "--minute", "60"}, "--minute 应为 0 到 59 之间的整数"},
        {{"2016-01-01", "1:60"}, "分钟应为 0 到 59 之间的整数：60"},
        {{"2016-01-01", "1:5", "--minute", "5"}, "时间里已有分钟，不能再用 --minute：1:5"},
        {{"2016-01-01T01:05:09"}, "用法：ziwei 1990-05-20 12[:MM] [--minute M] [--female] [--chart 0..3] [--stars 0..3]"},
        {{"2016-01-01", "1", "--chart", "4"}, "--chart 应为 0 到 3 之间的整数"},
        {{"2016-01-01", "1", "--stars", "-1"}, "--stars 应为 0 到 3 之间的整数"},
        {{"2016-01-01", "1", "--male"}, "未知选项：--male"},
    };
    for (const Case& c : cases) {
        const test::CliRun run = RunZiWei(c.args);
        EXPECT_EQ(run.code, 2) << c.message;
        // The whole stderr text must match, including its trailing newline, so these messages
        // cannot change without this test failing.
        EXPECT_EQ(run.err, std::string(c.message) + "\n");
        EXPECT_EQ(run.out, "");
    }
}
