#include "cli/CliContext.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

using namespace seldora;

TEST(LunarClockCommands, CalendarCardOfAMoment) {
    std::ostringstream out, err;
    ASSERT_EQ(cli::RunCli({"--json", "calendar-card", "2016-02-06T03:00:00"}, out, err), 0) << err.str();
    const auto j = nlohmann::json::parse(out.str());
    EXPECT_EQ(j["weekday"], "星期六");
    EXPECT_EQ(j["weekend"], true);
    EXPECT_EQ(j["time"], "03:00:00");
    EXPECT_EQ(j["lunar"], "农历:二零一五年腊月廿八");
    EXPECT_EQ(j["world_clocks"][3], "美国纽约标准时间:2016年2月5日14时 星期五");

    std::ostringstream plain, plainErr;
    ASSERT_EQ(cli::RunCli({"calendar-card", "2016年2月6日3时"}, plain, plainErr), 0);
    EXPECT_EQ(plain.str().substr(0, plain.str().find('\n')), "2016年2月 6日 星期六 03:00:00");
}

TEST(LunarClockCommands, RefusesWhatIsNotAMoment) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"calendar-card", "2016-02-30T03:00"},
                                                 {"calendar-card", "a", "b"},
                                                 {"calendar-card", "--month", "1"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(cli::RunCli(args, out, err), 2) << args[1];
        EXPECT_FALSE(err.str().empty());
    }
}
