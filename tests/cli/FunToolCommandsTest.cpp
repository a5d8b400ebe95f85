#include "cli/CliContext.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

using namespace seldora;

namespace {

struct Output {
    int code;
    std::vector<nlohmann::json> objects;
    std::vector<std::string> lines;
    std::string err;
};

// The fun-tool commands need no data folder.
Output RunFun(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    Output result{cli::RunCli(args, out, err), {}, {}, err.str()};
    std::istringstream text(out.str());
    for (std::string line; std::getline(text, line);) {
        result.lines.push_back(line);
        if (result.code == 0 && !args.empty() && args[0] == "--json") result.objects.push_back(nlohmann::json::parse(line));
    }
    return result;
}

} // namespace

TEST(FunToolCommands, ConceiveGivesThePageText) {
    const Output run = RunFun({"conceive", "21", "小王子", "--name", "小芳"});
    ASSERT_EQ(run.code, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_EQ(run.lines[0], "亲爱的小芳,你好");
    EXPECT_EQ(run.lines[1], "您如果想生个小王子，那么建议您在农历 今年 ：一月   明年：二月 三月 五月 八月  怀孕的话机会比较大！");
    const Output json = RunFun({"--json", "conceive", "45", "小公主"});
    ASSERT_EQ(json.code, 0) << json.err;
    EXPECT_EQ(json.objects[0]["greeting"], "亲爱的朋友,你好");
    EXPECT_EQ(json.objects[0]["next_year"].size(), 12u);
}

TEST(FunToolCommands, StarSignPrintsNameAndEnglish) {
    const Output run = RunFun({"--json", "starsign", "3", "21"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.objects[0], (nlohmann::json{{"sign", "白羊座"}, {"english", "Aries"}}));
    EXPECT_EQ(RunFun({"starsign", "12", "22"}).lines, (std::vector<std::string>{"魔蝎座 Capricorn"}));
}

TEST(FunToolCommands, AlmanacListsThePageLines) {
    const Output days = RunFun({"almanac", "days", "2016", "--month", "1"});
    ASSERT_EQ(days.code, 0) << days.err;
    ASSERT_FALSE(days.lines.empty());
    EXPECT_EQ(days.lines[0], "2016年01月03日 青龙(黄道)成日");
    const Output february = RunFun({"almanac", "days", "2016", "--month", "2"});
    ASSERT_FALSE(february.lines.empty());
    EXPECT_EQ(february.lines[0], "\u3000\u30002016年2月结婚吉日一览表");
    const Output json = RunFun({"--json", "almanac", "days", "2016", "--month", "1"});
    ASSERT_EQ(json.code, 0) << json.err;
    EXPECT_EQ(json.objects[0]["date"], "2016-01-03");
    EXPECT_EQ(json.objects[0]["officer"], "成");
    EXPECT_EQ(json.objects[0]["road"], "黄道");

    const Output festivals = RunFun({"almanac", "festivals", "2016"});
    ASSERT_EQ(festivals.code, 0) << festivals.err;
    EXPECT_EQ(festivals.lines[0], "2016年中国传统节日");
    const Output festivalJson = RunFun({"--json", "almanac", "festivals", "2016"});
    bool springFestival = false;
    for (const auto& f : festivalJson.objects)
        springFestival = springFestival || (f["name"] == "春节" && f["date"] == "2016-02-08" && f["traditional"] == true);
    EXPECT_TRUE(springFestival);
}

TEST(FunToolCommands, ZodiacYearsAndFortune) {
    const Output table = RunFun({"zodiac-years"});
    ASSERT_EQ(table.code, 0) << table.err;
    ASSERT_EQ(table.lines.size(), 19u);
    EXPECT_EQ(table.lines[2].substr(0, 5), "1900 ");
    const Output dog = RunFun({"fortune", "狗"});
    ASSERT_EQ(dog.code, 0) << dog.err;
    EXPECT_EQ(dog.lines[0].rfind("    生肖狗2016年利于学业、文书与进修", 0), 0u);
    const Output json = RunFun({"--json", "fortune", "鼠"});
    EXPECT_EQ(json.objects[0]["item"], "生肖鼠的2016年的运程 ");
}

TEST(FunToolCommands, BadInputIsRefused) {
    const std::vector<std::vector<std::string>> cases = {
        {"conceive", "46", "小王子"},       {"conceive", "21", "王子"},        {"conceive", "21"},
        {"starsign", "13", "1"},            {"starsign", "3", "x"},            {"starsign", "3", "21", "5"},
        {"almanac", "days", "1800"},        {"almanac", "days", "2016", "--month", "13"},
        {"almanac", "days", "2016", "--name", "x"}, {"almanac", "festivals", "abc"},
        {"fortune", "龙猫"},                {"zodiac-years", "1900"},
    };
    for (const auto& args : cases) {
        const Output run = RunFun(args);
        EXPECT_EQ(run.code, 2) << args[0] << " " << args[1];
        EXPECT_FALSE(run.err.empty()) << args[0];
        EXPECT_TRUE(run.lines.empty()) << args[0];
    }
}
