#include "cli/CliRun.h"
#include "core/divination/OnlineLookups.h"
#include "core/divination/StandInProcess.h"
#include "support/LoopbackServers.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <sstream>

using namespace seldora;

namespace {

class LookupCommands : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        standIn = new StandInProcess;
        address = standIn->start(std::filesystem::path(SELDORA_BINARY_DIR) / kStandInProgramName).value_or("");
    }
    static void TearDownTestSuite() {
        delete standIn;
        standIn = nullptr;
    }
    void SetUp() override { ASSERT_NE(address, "") << "the stand-in services did not start"; }

    test::CliRun run(std::vector<std::string> args, const std::string& services = address) {
        args.insert(args.end(), {"--services", services});
        return test::RunCliIn(root.path(), std::move(args));
    }
    nlohmann::json runJson(std::vector<std::string> args) {
        args.insert(args.begin(), "--json");
        const test::CliRun o = run(args);
        EXPECT_EQ(o.code, 0) << o.err;
        return o.code == 0 ? nlohmann::json::parse(o.out) : nlohmann::json();
    }

    static inline StandInProcess* standIn = nullptr;
    static inline std::string address;
    test::TempDir root;
};

} // namespace

TEST_F(LookupCommands, JsonGivesTheBodySentAndTheCutTexts) {
    nlohmann::json j = runJson({"lookup", "match-stars", "白羊座", "金牛座"});
    EXPECT_EQ(j["request"], "act=ok&p1=%B0%D7%D1%F2%D7%F9&p2=%BD%F0%C5%A3%D7%F9&Submit1=%BF%AA%CA%BC%C5%E4%B6%D4");
    EXPECT_EQ(j["texts"]["标签星座配对结果"], "星座配对结果：白羊座和金牛座");

    j = runJson({"lookup", "number", "12 345", "--kind", "其它号码"});
    EXPECT_EQ(j["request"], "act=ok&word=12345&k=&Submit1&Submit1=%C1%A2%BF%CC%B7%D6%CE%F6");
    EXPECT_EQ(j["texts"]["编辑框分析号码结果"], "您分析的号码：12345");

    j = runJson({"lookup", "bazi", "--surname", "张", "--given", "三"});
    EXPECT_EQ(j["request"], "xing=%D5%C5&ming=%C8%FD&xingbie=%C4%D0&xuexing=A&nian=2015&yue=01&ri=01&hh=01&mm=01");
    const std::string page = j["texts"]["scbz.htm"];
    EXPECT_NE(page.find("分数："), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(root.path() / "seldora" / "data" / "scbz.htm"));

    j = runJson({"lookup", "horoscope", "Aries", "today"});
    EXPECT_NE(std::string(j["texts"]["jryc.htm"]).find("白羊座"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(root.path() / "seldora" / "data" / "jryc.htm"));

    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"lookup", "match-zodiac", "鼠", "牛"}, {"lookup", "match-blood", "A", "O"},
          {"lookup", "fingerprint", "xoxoxo"}, {"lookup", "boy-or-girl", "25", "3", "--name", "小芳"}}) {
        const test::CliRun o = run(args);
        EXPECT_EQ(o.code, 0) << args[1] << o.err;
        EXPECT_NE(o.out, "") << args[1];
    }
}

TEST_F(LookupCommands, BadInputIsRefusedBeforeSending) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"lookup", "number", "1380013800", "--kind", "手机号"}, "请输入正确的手机号码!"},
        {{"lookup", "fingerprint", "xoxo"}, "指纹代码出错，请输入5个x或o的字母"},
        {{"lookup", "bazi", "--surname", "欧阳子", "--given", "三"}, "姓氏不能超过两个汉字"},
        {{"lookup", "bazi", "--surname", "张"}, "名未输入"},
        {{"lookup", "bazi", "--surname", "张", "--given", "三", "--year", "2101"}, "日期超出农历换算的范围"},
        {{"lookup", "bazi", "--surname", "张", "--given", "三", "--hour", "24"}, "时间应在 00:00:00 到 23:59:59 之间"},
        {{"lookup", "bazi", "--surname", "张", "--given", "三", "--minute", "x"}, "出生的分应为整数：x"},
        {{"lookup", "match-stars", "白羊座", "地球座"}, "星座应为"},
        {{"lookup", "horoscope", "Aries", "someday"}, "时段应为"},
        {{"lookup", "fingerprint", "xoxox", "--kind", "QQ号"}, "--kind"},
    };
    for (const Case& c : cases) {
        const test::CliRun o = run(c.args);
        EXPECT_EQ(o.code, 2) << c.message;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    }
    EXPECT_EQ(run({"lookup", "match-blood", "A", "O"}, "ftp://127.0.0.1:1").code, 2);
}

TEST_F(LookupCommands, DeadServiceExitsTwoWithAMessage) {
    const auto started = std::chrono::steady_clock::now();
    StandInProcess dead;
    const std::string deadAddress = dead.start(std::filesystem::path(SELDORA_BINARY_DIR) / kStandInProgramName).value_or("");
    dead.stop();
    ASSERT_NE(deadAddress, "");
    const test::CliRun o = run({"lookup", "match-blood", "A", "O"}, deadAddress);
    EXPECT_EQ(o.code, 2);
    EXPECT_NE(o.err.find("服务没有回答"), std::string::npos) << o.err;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
}

TEST_F(LookupCommands, GarbageAndEndlessAnswersPrintTheEmptyTexts) {
    const std::function<void(int)> answers[] = {
        [](int fd) { test::SendHttpAnswer(fd, "200 OK", "\x81\xff<html>"); }, test::SendEndlessAnswer};
    for (const auto& answer : answers) {
        test::CannedServer server(answer);
        const nlohmann::json j = nlohmann::json::parse(
            run({"--json", "lookup", "match-stars", "白羊座", "金牛座"}, server.base()).out);
        const StarMatchTexts none = CutStarMatch("");
        EXPECT_EQ(j["texts"]["标签星座配对结果"], none.result);
        EXPECT_EQ(j["texts"]["编辑框星座配对结果"], none.detail);
        const test::CliRun bazi =
            run({"--json", "lookup", "bazi", "--surname", "张", "--given", "三", "--once"}, server.base());
        ASSERT_EQ(bazi.code, 0) << bazi.err;
        EXPECT_EQ(nlohmann::json::parse(bazi.out)["texts"]["scbz.htm"], BaziPageHead());
    }
}
