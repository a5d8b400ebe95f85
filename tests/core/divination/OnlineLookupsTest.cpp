#include "core/divination/OnlineLookups.h"
#include "core/divination/ServicesConfig.h"

#include "support/CrLfLines.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace seldora;

TEST(OnlineLookups, RequestBodiesByteForByte) {
    struct Case {
        LookupRequest request;
        Service service;
        const char *path, *body;
    };
    const Case cases[] = {
        {StarMatchRequest("白羊座", "金牛座"), Service::Divination, "/qinglv/pd_astro.asp",
         "act=ok&p1=%B0%D7%D1%F2%D7%F9&p2=%BD%F0%C5%A3%D7%F9&Submit1=%BF%AA%CA%BC%C5%E4%B6%D4"},
        {ZodiacMatchRequest("鼠", "牛"), Service::Matching, "/shengxiaopeidui.asp",
         "chk=shengxiaopeidui&p5=%CA%F3&p6=%C5%A3&Submit=%BF%EC%CB%D9%C5%E4%B6%D4"},
        {BloodMatchRequest("AB", "O"), Service::Matching, "/xuexingpeidui.asp",
         "chk=xuexingpeidui&p3=%41%42&p4=%4F&Submit=%BF%EC%CB%D9%C5%E4%B6%D4"},
        {FingerprintRequest("xoxoxo"), Service::Divination, "/yuce/zwsm.asp",
         "act=ok&zwdm=xoxoxo&Submit1=%C1%A2%BF%CC%B2%E2%CB%E3"},
        {NumberRequest("12 345", NumberKind::Other), Service::Divination, "/yuce/hmjx.asp",
         "act=ok&word=12345&k=&Submit1&Submit1=%C1%A2%BF%CC%B7%D6%CE%F6"},
        {NumberRequest("1234567890", NumberKind::QQ), Service::Divination, "/yuce/hmjx.asp",
         "act=ok&word=1234567890&k=QQ%BA%C5%C2%EB&Submit1=%C1%A2%BF%CC%B7%D6%CE%F6"},
        {NumberRequest("13800138000", NumberKind::Mobile), Service::Divination, "/yuce/hmjx.asp",
         "act=ok&word=13800138000&k=%CA%D6%BB%FA%BA%C5%C2%EB&Submit1=%C1%A2%BF%CC%B7%D6%CE%F6"},
        {NumberRequest("5", NumberKind::None), Service::Divination, "/yuce/hmjx.asp",
         "act=ok&word=5&k=&Submit1=%C1%A2%BF%CC%B7%D6%CE%F6"},
        {BoyOrGirlRequest("", "25", "3"), Service::Divination, "/yuce/snsn.asp",
         "act=ok&cs=1&mqname=&nn=25&yue=3&sub=%BF%AA%CA%BC%CD%C6%CB%E3"},
        {BaziRequest({"张", "三"}), Service::Bazi, "/sm/sm.asp?sm=1",
         "xing=%D5%C5&ming=%C8%FD&xingbie=%C4%D0&xuexing=A&nian=2015&yue=01&ri=01&hh=01&mm=01"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.request.service, c.service) << c.body;
        EXPECT_EQ(c.request.path, c.path);
        EXPECT_EQ(c.request.body, c.body);
    }
}

TEST(OnlineLookups, TypedTextCannotAddFormFields) {
    EXPECT_EQ(FingerprintRequest("xo&a=1").body, "act=ok&zwdm=xo%26a%3D1&Submit1=%C1%A2%BF%CC%B2%E2%CB%E3");
    EXPECT_EQ(NumberRequest("1&k=2", NumberKind::QQ).body.find("&k=2"), std::string::npos);
    EXPECT_EQ(HoroscopePath("Aries/../x?y", HoroscopePeriod::Today), "/fortune/Ariesxy/");
}

TEST(OnlineLookups, Validations) {
    EXPECT_EQ(NumberInputError("1380013800", NumberKind::Mobile), std::string(kMobileNumberError)); // 10 digits
    EXPECT_EQ(NumberInputError("138 0013 8000", NumberKind::Mobile), std::nullopt);
    EXPECT_EQ(NumberInputError("1380013800", NumberKind::QQ), std::nullopt);
    EXPECT_FALSE(FingerprintCodeAccepted("xoxo"));
    EXPECT_TRUE(FingerprintCodeAccepted("xoxoxo"));
    EXPECT_TRUE(FingerprintCodeAccepted("12345")); // only the length is checked
    EXPECT_TRUE(FingerprintCodeAccepted("指纹出")); // 6 bytes

    struct Case {
        const char *surname, *given, *message;
    };
    const Case cases[] = {
        {"", "三", "姓氏没有输入"},  {"a", "三", "姓氏没有输入"},  {"欧阳", "三", nullptr},
        {"欧阳子", "三", "姓氏不能超过两个汉字"}, {"张", "三四五六", "名不能超过三个汉字"},
        {"张", "三四五", nullptr},  {"张", "", "名未输入"},       {"张", "x", "名未输入"},
        {"", "", "姓氏没有输入"},   // the surname is checked first
    };
    for (const Case& c : cases) {
        BaziQuery q;
        q.surname = c.surname;
        q.given = c.given;
        const auto error = CheckBaziQuery(q);
        if (!c.message) {
            EXPECT_FALSE(error) << c.surname << c.given;
            continue;
        }
        ASSERT_TRUE(error) << c.surname << c.given;
        EXPECT_EQ(error->message, c.message);
        EXPECT_EQ(error->focus, std::string(c.message).starts_with("姓") ? BaziField::Surname : BaziField::Given);
    }
}

// The birth fields must name a moment the calendar converts; the service refuses the same forms.
TEST(OnlineLookups, BaziBirthFieldsThatNameNoMomentAreRefused) {
    struct Case {
        const char *year, *month, *day, *hour, *minute;
        std::string message; // the beginning; "" when the moment is accepted
    };
    const Case cases[] = {
        {"2015", "01", "01", "01", "01", ""},
        {"2100", "12", "31", "23", "59", ""},
        {"1901", "02", "19", "00", "00", ""},
        {"2101", "01", "01", "01", "01", "日期超出农历换算的范围"},
        {"1900", "06", "01", "01", "01", "日期超出农历换算的范围"},
        {"2023", "02", "30", "01", "01", "日期不存在：2023-02-30"},
        {"2023", "13", "01", "01", "01", "日期不存在：2023-13-01"},
        {"2023", "01", "01", "24", "01", "时间应在 00:00:00 到 23:59:59 之间"},
        {"2023", "01", "01", "01", "60", "时间应在 00:00:00 到 23:59:59 之间"},
        {"", "01", "01", "01", "01", "出生的年应为整数：(空)"},
        {"2023", "1x", "01", "01", "01", "出生的月应为整数：1x"},
        {"2023", "01", "-1", "01", "01", "出生的日应为整数：-1"},
        {"2023", "01", "01", "01", "123456", "出生的分应为整数：123456"},
    };
    for (const Case& c : cases) {
        BaziQuery q{"张", "三", "男", c.year, c.month, c.day, c.hour, c.minute};
        const std::string problem = BaziBirthProblem(q);
        EXPECT_TRUE(problem.starts_with(c.message) && problem.empty() == c.message.empty())
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << " " << problem;
        const auto error = CheckBaziQuery(q);
        EXPECT_EQ(error.has_value(), !problem.empty());
        if (error) {
            EXPECT_EQ(error->focus, BaziField::Birth);
            EXPECT_EQ(error->message, problem);
        }
    }
}

TEST(OnlineLookups, MatchingCuts) {
    const StarMatchTexts star = CutStarMatch(
        "<td>双方星座：<font color=blue>白羊座和金牛座</font><br><br><font color=red>配对指数：80<br>尚可</font>"
        "第一行<br>第二行</td></tr>");
    EXPECT_EQ(star.result, "星座配对结果：白羊座和金牛座");
    EXPECT_EQ(star.result1, "配对指数：80\r\n尚可");
    EXPECT_EQ(star.detail, "第一行\r\n第二行");
    EXPECT_EQ(CutStarMatch("").result, "星座配对结果：");

    EXPECT_EQ(CutZodiacMatch("<td><font color=#FF0000>鼠&nbsp;牛</font></td><td valign=\"middle\">甲<br>乙</td>"
                             "<TD VALIGN=\"middle\">丙</td>"),
              "鼠  牛\r\n甲\r\n乙丙");
    EXPECT_EQ(CutZodiacMatch(""), "\r\n");

    EXPECT_EQ(CutBloodMatch("<td><font color=#FF6666>A与B</font></td><td><font color=#FF6666>很好</font></td></table>"),
              "配对血型：\r\nA与B\r\n\r\n很好");
    EXPECT_EQ(CutBloodMatch(""), "配对血型：\r\n\r\n\r\n");
}

TEST(OnlineLookups, FingerprintNumberAndBoyOrGirlCuts) {
    EXPECT_EQ(CutFingerprint("性格解析：<font color=ff1100>沉稳</font>"), "沉稳");
    const auto number = CutNumberAnalysis(
        "<td>您分析的号码：<span class=\"red\">13800138000</span></td>"
        "<span>号码吉凶分析：<font color=blue><strong>大吉</strong></font></span>"
        "<td>主人个性分析：<span class=\"red\">开朗</span></td>");
    EXPECT_EQ(number[0], "您分析的号码：13800138000");
    EXPECT_EQ(number[1], "号码吉凶分析：大吉");
    EXPECT_EQ(number[2], "主人个性分析：开朗");
    EXPECT_EQ(CutNumberAnalysis("")[1], "号码吉凶分析：");
    EXPECT_EQ(CutBoyOrGirl("<font color=\"#0000FF\">预测</font>结果<br>&nbsp;<font color=\"#FF0000\">男孩</font><br><br>"),
              "预测 结果\r\n男孩");
}

TEST(OnlineLookups, HoroscopePages) {
    EXPECT_EQ(HoroscopePath("Aries", HoroscopePeriod::Today), "/fortune/Aries/");
    EXPECT_EQ(HoroscopePath("Aries", HoroscopePeriod::LoveYear), "/fortune/Aries/5.html");
    const std::string answer = "<dt><span>运势</span><img src=\"/static/images/a.gif\"></div></div>";
    const std::string page = HoroscopePage(answer, "http://127.0.0.1:9", HoroscopePeriod::Today);
    const auto lines = test::CrLfLines(page);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[3], "<link type=\"text/css\" href=\"http://127.0.0.1:9/Static/css/fortune.css\" rel=\"stylesheet\" />");
    EXPECT_EQ(lines[6], "<dt>\t\t运势</span><img src=\"http://127.0.0.1:9/static/images/a.gif\"</div></td>");
    EXPECT_EQ(lines[10], "</body></html>");
    // The bare frame when there is no answer.
    EXPECT_EQ(test::CrLfLines(HoroscopePage("", "", HoroscopePeriod::Week))[6], "<dt>\t\t</div></td>");
    const std::string love = HoroscopePage("<dt><img src=\"x\">爱情★", "B", HoroscopePeriod::LoveYear);
    EXPECT_TRUE(love.ends_with("<body>\r\n<dt><img src=\t\t\"x\">爱情")) << love;
}

TEST(OnlineLookups, BaziPage) {
    const std::string head = BaziPageHead();
    const auto lines = test::CrLfLines(head);
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[3], "<title>生辰八字</title>");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[6], "</script>");
    EXPECT_TRUE(lines[10].starts_with("  <table width=\"100%\""));
    EXPECT_TRUE(lines[13].ends_with("\">    <tbody>"));

    for (BaziButton button : {BaziButton::Twice, BaziButton::Once}) {
        const std::string answer = "x" + BaziStartMarker(button) + "甲" + kBaziDisclaimer + "乙" + kBaziDisclaimer +
                                   BaziEndMarker(button) + "y";
        EXPECT_EQ(BaziPage(answer, button, 88), head + "甲分数：88乙分数：88");
        EXPECT_EQ(BaziPage("", button, 88), head);
    }
}

TEST(ServicesConfigTest, DefaultsAreWrittenAndRealAddressesReplaceAuto) {
    test::TempDir dir;
    ServicesConfig config = LoadServicesConfig(dir.path());
    EXPECT_TRUE(std::filesystem::exists(dir / kServicesFileName));
    EXPECT_TRUE(config.anyAuto());
    EXPECT_EQ(config.searchEngine, kDefaultSearchEngine);

    test::WriteText(dir / kServicesFileName, "[services]\r\nBaziService=http://127.0.0.1:8080/\r\nMatchingService=\r\n");
    config = LoadServicesConfig(dir.path());
    EXPECT_EQ(config.base(Service::Bazi), "http://127.0.0.1:8080");
    EXPECT_EQ(config.base(Service::Matching), kAutoAddress); // empty keeps the default
    config.resolveAuto("http://127.0.0.1:9");
    EXPECT_EQ(config.base(Service::Horoscope), "http://127.0.0.1:9");
    EXPECT_EQ(config.base(Service::Bazi), "http://127.0.0.1:8080");
    EXPECT_FALSE(config.anyAuto());
}

TEST(ServicesConfigTest, AutoInAnyCaseOrAWebAddressElseTheLineIsNamedAndKeepsItsDefault) {
    test::TempDir dir;
    test::WriteText(
        dir / kServicesFileName,
        "[services]\r\nHoroscopeService=AUTO\r\nDivinationService=stand-in\r\n"
        "MatchingService=HTTPS://example.invalid/\r\nBaziService= ftp://host \r\nSearchEngine=baidu\r\n");
    const ServicesConfig config = LoadServicesConfig(dir.path());
    EXPECT_EQ(config.base(Service::Horoscope), kAutoAddress);
    EXPECT_EQ(config.base(Service::Divination), kAutoAddress);
    EXPECT_EQ(config.base(Service::Matching), "HTTPS://example.invalid");
    EXPECT_EQ(config.base(Service::Bazi), kAutoAddress);
    EXPECT_EQ(config.searchEngine, kDefaultSearchEngine);
    ASSERT_EQ(config.problems.size(), 3u);
    EXPECT_EQ(config.problems[0],
              "services.ini 中的 DivinationService=stand-in 不是 auto 或 http(s) 地址，改用 本机替身服务");
    EXPECT_NE(config.problems[1].find("BaziService=ftp://host"), std::string::npos);
    EXPECT_NE(config.problems[2].find("SearchEngine=baidu"), std::string::npos);
}
