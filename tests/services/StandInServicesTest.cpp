#include "core/divination/LookupSession.h"
#include "core/divination/OnlineLookups.h"
#include "core/divination/StandInProcess.h"
#include "core/divination/WebClient.h"
#include "core/text/Gbk.h"
#include "services/StandInAnswers.h"
#include "services/StandInServer.h"
#include "support/LoopbackServers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

using namespace seldora;

namespace {

class StandIn : public ::testing::Test {
protected:
    void SetUp() override {
        port = server.startInBackground(0);
        ASSERT_GT(port, 0);
        base = "http://127.0.0.1:" + std::to_string(port);
    }
    // The answer to `request`, read as UTF-8.
    std::string ask(const LookupRequest& request) {
        const auto answer = client.formPost(base + request.path, request.body);
        EXPECT_TRUE(answer) << client.lastError();
        return answer ? FromGbk(*answer) : std::string();
    }

    services::StandInServer server;
    WebClient client;
    int port = 0;
    std::string base;
};

} // namespace

TEST_F(StandIn, FormPostSendsTheExpectedHeadersAndKeepsCookies) {
    const LookupRequest request = StarMatchRequest("白羊座", "金牛座");
    ask(request);
    services::SeenRequest seen = server.lastRequest();
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.path, "/qinglv/pd_astro.asp");
    EXPECT_EQ(seen.body, request.body);
    EXPECT_EQ(seen.userAgent, kLookupUserAgent);
    EXPECT_EQ(seen.referer, base + "/qinglv/pd_astro.asp");
    EXPECT_EQ(seen.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(seen.contentLength, std::to_string(request.body.size()));
    EXPECT_EQ(seen.acceptLanguage, "zh-cn");
    EXPECT_EQ(seen.cookie, "");
    ask(request);
    EXPECT_EQ(server.lastRequest().cookie, "visit=1");
}

TEST_F(StandIn, EveryFormIsAnsweredInTheLayoutItsCutsExpect) {
    const StarMatchTexts star = CutStarMatch(ask(StarMatchRequest("白羊座", "狮子座")));
    EXPECT_EQ(star.result, "星座配对结果：白羊座和狮子座");
    EXPECT_EQ(star.result1, "配对指数：90");
    EXPECT_NE(star.detail, "");

    EXPECT_TRUE(CutZodiacMatch(ask(ZodiacMatchRequest("鼠", "牛"))).starts_with("鼠  配  牛\r\n六合"));
    EXPECT_TRUE(CutZodiacMatch(ask(ZodiacMatchRequest("鼠", "马"))).starts_with("鼠  配  马\r\n六冲"));
    EXPECT_TRUE(CutZodiacMatch(ask(ZodiacMatchRequest("猴", "龙"))).starts_with("猴  配  龙\r\n三合"));
    EXPECT_TRUE(CutBloodMatch(ask(BloodMatchRequest("AB", "O"))).starts_with("配对血型：\r\nAB型与O型\r\n\r\nAB型"));

    EXPECT_TRUE(CutFingerprint(ask(FingerprintRequest("xoxox"))).starts_with("拇指为箕"));
    const auto number = CutNumberAnalysis(ask(NumberRequest("13800138000", NumberKind::Mobile)));
    EXPECT_EQ(number[0], "您分析的号码：13800138000");
    // 8000 folds to 80 (8000 is a multiple of 80): 凶 by the 81 numbers.
    EXPECT_TRUE(number[1].starts_with("号码吉凶分析：凶（尾数折算为80）")) << number[1];
    EXPECT_TRUE(number[2].starts_with("主人个性分析：主人")) << number[2];

    // The cuts read as plain text: a verdict set off from what follows, a greeting without a stray space.
    const std::string boyOrGirl = CutBoyOrGirl(ask(BoyOrGirlRequest("小芳", "25", "3")));
    EXPECT_TRUE(boyOrGirl.starts_with("小芳，您好：\r\n按清宫图推算，25岁3月受孕，结果为")) << boyOrGirl;
    EXPECT_TRUE(boyOrGirl.ends_with("男孩") || boyOrGirl.ends_with("女孩")) << boyOrGirl;
    EXPECT_TRUE(CutBoyOrGirl(ask(BoyOrGirlRequest("", "25", "3"))).starts_with("您好：\r\n按清宫图推算"));

    BaziQuery query;
    query.surname = "张";
    query.given = "三";
    for (BaziButton button : {BaziButton::Twice, BaziButton::Once}) {
        const std::string page = BaziPage(ask(BaziRequest(query)), button, 77);
        EXPECT_NE(page.find("张三"), std::string::npos);
        EXPECT_NE(page.find("分数：77"), std::string::npos);
        EXPECT_EQ(page.find(kBaziDisclaimer), std::string::npos);
    }
    EXPECT_EQ(server.lastRequest().path, "/sm/sm.asp?sm=1");
}

// A form the calendar cannot read is answered with the reason alone, where the window cuts its piece.
TEST_F(StandIn, TheBaziServiceRefusesImpossibleBirthMoments) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"2101", "01", "01", "01"}, "日期超出农历换算的范围"},
        {{"1900", "01", "01", "01"}, "日期超出农历换算的范围"},
        {{"2023", "02", "30", "01"}, "日期不存在：2023-02-30"},
        {{"2023", "01", "01", "24"}, "时间应在 00:00:00 到 23:59:59 之间"},
    };
    for (const auto& [fields, message] : cases) {
        BaziQuery query{"张", "三", "男", fields[0], fields[1], fields[2], fields[3], "01"};
        const std::string answer = ask(BaziRequest(query));
        for (BaziButton button : {BaziButton::Twice, BaziButton::Once}) {
            const std::string piece = BaziPage(answer, button, 77).substr(BaziPageHead().size());
            EXPECT_NE(piece.find(message), std::string::npos) << fields[0] << fields[1] << fields[2] << fields[3];
            EXPECT_EQ(piece.find("农历日期"), std::string::npos) << piece;
            EXPECT_EQ(piece.find("五行"), std::string::npos) << piece;
        }
    }
}

TEST_F(StandIn, HoroscopesForEveryPeriod) {
    for (HoroscopePeriod period : kHoroscopePeriods) {
        const auto answer = client.get(base + HoroscopePath("Aries", period));
        ASSERT_TRUE(answer) << HoroscopeKey(period);
        const std::string page = HoroscopePage(FromGbk(*answer), base, period);
        EXPECT_NE(page.find(std::string("白羊座（火象星座）") + HoroscopeCaption(period)), std::string::npos) << page;
        if (period == HoroscopePeriod::LoveYear) {
            EXPECT_TRUE(page.ends_with("颗星")) << "the love index is not cut off bare: " << page;
        }
    }
    EXPECT_EQ(server.lastRequest().path, "/fortune/Aries/5.html");
    EXPECT_FALSE(client.get(base + "/fortune/Nowhere/"));
}

TEST(StandInFailures, DeadAndSilentServicesEndWithinTheTimeOut) {
    WebClient client;
    client.setTimeouts(500, 1000);
    int deadPort = 0;
    {
        services::StandInServer server;
        deadPort = server.startInBackground(0);
    }
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(client.formPost("http://127.0.0.1:" + std::to_string(deadPort) + "/yuce/zwsm.asp", "act=ok"));
    test::SilentListener silent;
    EXPECT_FALSE(client.formPost("http://127.0.0.1:" + std::to_string(silent.port()) + "/yuce/zwsm.asp", "act=ok"));
    EXPECT_FALSE(client.get("http://127.0.0.1:" + std::to_string(silent.port()) + "/fortune/Aries/"));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    // What the pages show then: the bare frame.
    EXPECT_EQ(BaziPage("", BaziButton::Twice, 80), BaziPageHead());
    EXPECT_EQ(CutFingerprint(""), "");
}

TEST(StandInFailures, AStopEndsARequestToASilentService) {
    WebClient client; // the default 20 s time-out: only the stop can end these requests as "stopped"
    test::SilentListener silent;
    const std::string url = "http://127.0.0.1:" + std::to_string(silent.port()) + "/yuce/zwsm.asp";
    std::stop_source already;
    already.request_stop();
    EXPECT_FALSE(client.formPost(url, "act=ok", already.get_token()));
    EXPECT_EQ(client.lastError(), "查询已停止");

    std::stop_source later;
    std::jthread stopper([&later] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        later.request_stop();
    });
    EXPECT_FALSE(client.get(url, later.get_token()));
    EXPECT_EQ(client.lastError(), "查询已停止");
}

TEST(StandInFailures, ConnectionTestAsksOnlyTheConfiguredService) {
    services::StandInServer server;
    const int port = server.startInBackground(0);
    ASSERT_GT(port, 0);
    ServicesConfig config;
    config.bases.fill("http://127.0.0.1:" + std::to_string(port));
    LookupSession answering(config, "/nonexistent/seldora-services");
    EXPECT_TRUE(answering.online()); // the stand-in knows no "/": any answer means a connection
    server.stop();

    LookupSession dead(config, "/nonexistent/seldora-services");
    dead.client().setTimeouts(500, 1000);
    EXPECT_FALSE(dead.online());
    // At `auto` with no stand-in program to start, there is nobody to ask.
    LookupSession unstartable(ServicesConfig{}, "/nonexistent/seldora-services");
    EXPECT_FALSE(unstartable.online());
}

TEST(StandInProcessTest, TheStandInOutlivesTheWorkerThatFirstAsksIt) {
    // The kernel ends the child with the thread that launched it; the window launches it from its own
    // thread and asks from short-lived workers.
    LookupSession session(ServicesConfig{}, std::filesystem::path(SELDORA_BINARY_DIR) / kStandInProgramName);
    session.launchStandIn();
    LookupAnswer first;
    std::thread([&] { first = session.get(Service::Horoscope, "/fortune/Leo/"); }).join();
    EXPECT_TRUE(first.answered) << first.error;
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // room for a wrongly sent SIGTERM to land
    const LookupAnswer second = session.get(Service::Horoscope, "/fortune/Leo/1.html");
    EXPECT_TRUE(second.answered) << second.error;
}

TEST(StandInProcessTest, ChildServesOnTheLoopbackPortItPrints) {
    StandInProcess process;
    const auto address = process.start(std::filesystem::path(SELDORA_BINARY_DIR) / kStandInProgramName);
    ASSERT_TRUE(address) << process.error();
    EXPECT_TRUE(address->starts_with("http://127.0.0.1:"));
    WebClient client;
    EXPECT_TRUE(client.get(*address + "/fortune/Leo/2.html"));
    process.stop();
    client.setTimeouts(500, 1000);
    EXPECT_FALSE(client.get(*address + "/fortune/Leo/2.html"));

    StandInProcess missing;
    EXPECT_FALSE(missing.start("/nonexistent/seldora-services", 1000));
    EXPECT_NE(missing.error(), "");
}

TEST(StandInAnswers, ThirtyTwoFingerprintCodesReadDifferently) {
    std::set<std::string> readings;
    for (int bits = 0; bits < 32; ++bits) {
        std::string code;
        for (int i = 0; i < 5; ++i) code.push_back(bits & (1 << i) ? 'o' : 'x');
        const std::string reading = services::FingerprintReading(code);
        EXPECT_NE(reading, "") << code;
        readings.insert(reading);
    }
    EXPECT_EQ(readings.size(), 32u);
    EXPECT_EQ(services::FingerprintReading("xoxoa"), "");
    EXPECT_EQ(services::FingerprintReading("xox"), "");
}

TEST(StandInAnswers, FormParsingAndNumberFolding) {
    const auto form = services::ParseGbkForm("act=ok&word=12345&k=&Submit1&Submit1=%C1%A2&p1=%B0%D7%D1%F2%D7%F9");
    EXPECT_EQ(form.at("word"), "12345");
    EXPECT_EQ(form.at("k"), "");
    EXPECT_EQ(form.at("Submit1"), ""); // the first of repeated keys counts
    EXPECT_EQ(form.at("p1"), "白羊座");
    EXPECT_EQ(services::FoldedNumber("13800138000"), 80);
    EXPECT_EQ(services::FoldedNumber("12345"), 2345 % 80);
    EXPECT_EQ(services::FoldedNumber(""), 80);
}

// A number without digits and an empty or non-numeric age or month are refused in the place the form's
// cut shows, never read as 80 凶 or "0岁0月受孕".
TEST(StandInAnswers, InputWithoutANumberIsRefusedWhereTheFormLooks) {
    for (const char* word : {"", "abc", "一二三"}) {
        const auto texts = CutNumberAnalysis(services::NumberAnswer({{"word", word}}));
        EXPECT_EQ(texts[1], "号码吉凶分析：号码中没有数字，无法分析，请重新输入。") << word;
        EXPECT_EQ(texts[1].find("80"), std::string::npos);
    }
    for (const auto& [age, month] : std::vector<std::pair<std::string, std::string>>{
             {"", ""}, {"25", ""}, {"", "3"}, {"abc", "3"}, {"25", "3月"}}) {
        const std::string text = CutBoyOrGirl(services::BoyOrGirlAnswer({{"nn", age}, {"yue", month}}));
        EXPECT_NE(text.find("请填写岁数（18至45）和受孕月份（1至12）"), std::string::npos)
            << age << "/" << month;
        EXPECT_EQ(text.find("受孕，结果为"), std::string::npos) << text;
    }
    EXPECT_NE(CutBoyOrGirl(services::BoyOrGirlAnswer({{"nn", "25"}, {"yue", "3"}})).find("25岁3月受孕"),
              std::string::npos);
}
