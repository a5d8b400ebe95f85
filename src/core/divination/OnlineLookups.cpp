#include "core/divination/OnlineLookups.h"

#include "core/calendar/CalendarRange.h"
#include "core/divination/PercentBytes.h"
#include "core/divination/TextCut.h"
#include "core/text/ReplaceAll.h"
#include "core/text/Gbk.h"

#include <charconv>

namespace seldora {

namespace {

constexpr const char* kCrLf = "\r\n";

struct PeriodInfo {
    HoroscopePeriod period;
    const char* caption;
    const char* key;
    const char* suffix;
};
constexpr std::array<PeriodInfo, 6> kPeriodInfo = {{
    {HoroscopePeriod::Today, "今日运程", "today", "/"},
    {HoroscopePeriod::Tomorrow, "明日运程", "tomorrow", "/1.html"},
    {HoroscopePeriod::Week, "本周运程", "week", "/2.html"},
    {HoroscopePeriod::Month, "本月运程", "month", "/3.html"},
    {HoroscopePeriod::Year, "今年运程", "year", "/4.html"},
    {HoroscopePeriod::LoveYear, "今年爱情运势", "love", "/5.html"},
}};

const PeriodInfo& InfoOf(HoroscopePeriod period) { return kPeriodInfo[size_t(period)]; }

std::string BreaksToCrLf(std::string text) { return ReplaceAll(std::move(text), "<br>", kCrLf); }

} // namespace

const char* HoroscopeCaption(HoroscopePeriod period) { return InfoOf(period).caption; }
const char* HoroscopeKey(HoroscopePeriod period) { return InfoOf(period).key; }

std::optional<HoroscopePeriod> HoroscopePeriodOf(std::string_view captionOrKey) {
    for (const PeriodInfo& info : kPeriodInfo)
        if (captionOrKey == info.caption || captionOrKey == info.key) return info.period;
    return std::nullopt;
}

std::string HoroscopePath(std::string_view englishSign, HoroscopePeriod period) {
    std::string sign;
    for (char c : englishSign)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) sign.push_back(c);
    return "/fortune/" + sign + InfoOf(period).suffix;
}

std::string NoAnswerPage() {
    return std::string("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">") +
           "</head><body><p style=\"color:#c00000\">" + kNoAnswerText + "</p></body></html>";
}

std::string HoroscopePage(std::string_view answer, std::string_view serviceBase, HoroscopePeriod period) {
    const bool love = period == HoroscopePeriod::LoveYear;
    const std::string piece = love ? TextBetween(answer, "<dt><img src=", "★")
                                   : TextBetween(answer, "<dt><span>", "></div></div>");
    std::string page = std::string("<html><head>") + kCrLf +
                       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">" + kCrLf +
                       "<TITLE>星座的运程</TITLE>" + kCrLf + "<link type=\"text/css\" href=\"" +
                       std::string(serviceBase) + "/Static/css/fortune.css\" rel=\"stylesheet\" />" + kCrLf +
                       "</head>" + kCrLf + "<body>" + kCrLf + "<dt><img src=\t\t" + piece;
    if (!love)
        page += std::string("</div></td>") + kCrLf + "    </tr>" + kCrLf + "</tbody>" + kCrLf + "</table>" + kCrLf +
                "</body></html>";
    page = ReplaceAll(std::move(page), "/static/images/", std::string(serviceBase) + "/static/images/");
    if (!love) page = ReplaceAll(std::move(page), "<dt><img src=", "<dt>");
    return page;
}

LookupRequest StarMatchRequest(std::string_view mine, std::string_view other) {
    return {Service::Divination, "/qinglv/pd_astro.asp",
            "act=ok&p1=" + PercentBytes(mine) + "&p2=" + PercentBytes(other) + "&Submit1=%BF%AA%CA%BC%C5%E4%B6%D4"};
}

LookupRequest ZodiacMatchRequest(std::string_view mine, std::string_view other) {
    return {Service::Matching, "/shengxiaopeidui.asp",
            "chk=shengxiaopeidui&p5=" + PercentBytes(mine) + "&p6=" + PercentBytes(other) +
                "&Submit=%BF%EC%CB%D9%C5%E4%B6%D4"};
}

LookupRequest BloodMatchRequest(std::string_view mine, std::string_view other) {
    return {Service::Matching, "/xuexingpeidui.asp",
            "chk=xuexingpeidui&p3=" + PercentBytes(mine) + "&p4=" + PercentBytes(other) +
                "&Submit=" + PercentBytes("快速配对")};
}

StarMatchTexts CutStarMatch(std::string_view answer) {
    return {BreaksToCrLf("星座配对结果：" + TextBetween(answer, "双方星座：<font color=blue>", "</font>")),
            BreaksToCrLf(TextBetween(answer, "</font><br><br><font color=red>", "</font>")),
            BreaksToCrLf(TextBetween(TextBetween(answer, "</font><br><br>", "</tr>"), "</font>", "</td>"))};
}

std::string CutZodiacMatch(std::string_view answer) {
    const std::string head = ReplaceAll(TextBetween(answer, "><font color=#FF0000>", "</font></td>"), "&nbsp;", "  ");
    std::string box;
    for (const std::string& piece : TextBetweenAll(answer, "td valign=\"middle\">", "</td>")) box += BreaksToCrLf(piece);
    return head + kCrLf + box;
}

std::string CutBloodMatch(std::string_view answer) {
    const std::string a = TextBetween(answer, "><font color=#FF6666>", "</table>");
    const size_t cut = a.find("</font></td>");
    const std::string b = cut == std::string::npos ? std::string() : a.substr(0, cut);
    const std::string c = TextBetween(a, "<font color=#FF6666>", "</font></td>");
    return std::string("配对血型：") + kCrLf + b + kCrLf + kCrLf + c;
}

bool FingerprintCodeAccepted(std::string_view code) { return GbkLength(code) > 4; }

LookupRequest FingerprintRequest(std::string_view code) {
    return {Service::Divination, "/yuce/zwsm.asp",
            "act=ok&zwdm=" + PercentExceptAlnum(code) + "&Submit1=%C1%A2%BF%CC%B2%E2%CB%E3"};
}

std::string CutFingerprint(std::string_view answer) {
    return TextBetween(answer, "性格解析：<font color=ff1100>", "</font>");
}

std::optional<NumberKind> NumberKindOf(std::string_view caption) {
    if (caption == "QQ号") return NumberKind::QQ;
    if (caption == "手机号") return NumberKind::Mobile;
    if (caption == "其它号码") return NumberKind::Other;
    return std::nullopt;
}

std::string WithoutSpaces(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out.push_back(c);
    return out;
}

std::optional<std::string> NumberInputError(std::string_view number, NumberKind kind) {
    if (kind == NumberKind::Mobile && GbkLength(WithoutSpaces(number)) < 11) return std::string(kMobileNumberError);
    return std::nullopt;
}

LookupRequest NumberRequest(std::string_view number, NumberKind kind) {
    std::string k;
    switch (kind) {
    case NumberKind::QQ: k = "QQ%BA%C5%C2%EB"; break;
    case NumberKind::Mobile: k = "%CA%D6%BB%FA%BA%C5%C2%EB"; break;
    case NumberKind::Other: k = "&Submit1"; break;
    case NumberKind::None: break;
    }
    return {Service::Divination, "/yuce/hmjx.asp",
            "act=ok&word=" + PercentExceptAlnum(WithoutSpaces(number)) + "&k=" + k + "&Submit1=%C1%A2%BF%CC%B7%D6%CE%F6"};
}

std::array<std::string, 3> CutNumberAnalysis(std::string_view answer) {
    auto clean = [](std::string x) {
        for (const char* tag : {"<span class=\"red\">", "</span></td>", "</span>"}) x = ReplaceAll(std::move(x), tag, "");
        return x;
    };
    auto clean2 = [&](std::string x) {
        x = clean(std::move(x));
        for (const char* tag : {"<font color=blue><strong>", "</strong></font>"}) x = ReplaceAll(std::move(x), tag, "");
        return x;
    };
    return {"您分析的号码：" + clean(TextBetween(answer, "您分析的号码：", "</td>")),
            "号码吉凶分析：" + clean2(TextBetween(answer, ">号码吉凶分析：", "</span>")),
            "主人个性分析：" + clean2(TextBetween(answer, ">主人个性分析：", "</td>"))};
}

LookupRequest BoyOrGirlRequest(std::string_view name, std::string_view ageText, std::string_view monthText) {
    return {Service::Divination, "/yuce/snsn.asp",
            "act=ok&cs=1&mqname=" + PercentBytes(name) + "&nn=" + PercentExceptAlnum(ageText) +
                "&yue=" + PercentExceptAlnum(monthText) + "&sub=%BF%AA%CA%BC%CD%C6%CB%E3"};
}

std::string CutBoyOrGirl(std::string_view answer) {
    std::string r = TextBetween(answer, "#0000FF\">", "</font><br><br>");
    r = ReplaceAll(std::move(r), "</font>", " ");
    r = BreaksToCrLf(std::move(r));
    return ReplaceAll(std::move(r), "&nbsp;<font color=\"#FF0000\">", "");
}

std::optional<BaziInputError> CheckBaziQuery(const BaziQuery& query) {
    const int surname = GbkLength(query.surname);
    const int given = GbkLength(query.given);
    if (surname <= 1) return BaziInputError{"姓氏没有输入", BaziField::Surname};
    if (surname >= 5) return BaziInputError{"姓氏不能超过两个汉字", BaziField::Surname};
    if (given >= 7) return BaziInputError{"名不能超过三个汉字", BaziField::Given};
    if (given <= 1) return BaziInputError{"名未输入", BaziField::Given};
    if (std::string problem = BaziBirthProblem(query); !problem.empty())
        return BaziInputError{std::move(problem), BaziField::Birth};
    return std::nullopt;
}

std::string BaziBirthProblem(const BaziQuery& q) {
    const std::pair<const char*, const std::string*> fields[] = {
        {"年", &q.year}, {"月", &q.month}, {"日", &q.day}, {"时", &q.hour}, {"分", &q.minute}};
    int values[5] = {};
    for (int i = 0; i < 5; ++i) {
        const std::string& text = *fields[i].second;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), values[i]);
        if (text.empty() || text.size() > 4 || error != std::errc{} || end != text.data() + text.size() || text[0] == '-')
            return std::string("出生的") + fields[i].first + "应为整数：" + (text.empty() ? "(空)" : text);
    }
    return LunarMomentProblem({values[0], values[1], values[2], values[3], values[4], 0});
}

LookupRequest BaziRequest(const BaziQuery& q) {
    return {Service::Bazi, "/sm/sm.asp?sm=1",
            "xing=" + PercentBytes(q.surname) + "&ming=" + PercentBytes(q.given) + "&xingbie=" + PercentBytes(q.gender) +
                "&xuexing=A&nian=" + PercentExceptAlnum(q.year) + "&yue=" + PercentExceptAlnum(q.month) +
                "&ri=" + PercentExceptAlnum(q.day) + "&hh=" + PercentExceptAlnum(q.hour) +
                "&mm=" + PercentExceptAlnum(q.minute)};
}

namespace {
constexpr const char* kBaziTable = "<table width=\"100%\" border=\"0\" cellpadding=\"2\" cellspacing=\"1\" "
                                   "bgcolor=\"#5391EE\"  style=\"MARGIN-BOTTOM: 10px; "
                                   "table-layout:fixed;word-wrap:break-word;\">";
} // namespace

std::string BaziPageHead() {
    const std::string tableBody = std::string(kBaziTable) + "    <tbody>";
    const std::array<std::string, 14> lines = {
        "<html>", "<head>", "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\" />",
        "<title>生辰八字</title>", "", "", "</script>", "", "<div id=\"left\">", "<div style=\"width:100%\">",
        "  " + tableBody, "<tr>", "<td  width=\"6%\" rowspan=\"6\" bgcolor=\"#FFFFFF\" class=\"new\">", tableBody};
    std::string head;
    for (size_t i = 0; i < lines.size(); ++i) head += (i ? kCrLf : "") + lines[i];
    return head;
}

std::string BaziStartMarker(BaziButton button) {
    if (button == BaziButton::Once) return kBaziTable;
    return std::string("<input type=\"button\" value=\"观音灵签\" onClick=\"(location='chouqian/guanyin.asp')\" "
                       "style=\"cursor:hand;COLOR: #FF0000;\" class=\"button\" /></td>") +
           kCrLf + "    </tr>" + kCrLf + "  </tbody>" + kCrLf + "</table>";
}

std::string BaziEndMarker(BaziButton button) {
    if (button == BaziButton::Twice)
        return "<td align=\"left\" class=new style=\"PADDING-BOTTOM:5px\"><script src=\"../images/urlcopy.js\"></script></td>";
    return std::string("</tr>") + kCrLf + "  </TBODY>" + kCrLf + "</TABLE>";
}

std::string BaziPage(std::string_view answer, BaziButton button, int score) {
    std::string piece = TextBetween(answer, BaziStartMarker(button), BaziEndMarker(button));
    piece = ReplaceAll(std::move(piece), kBaziDisclaimer, "分数：" + std::to_string(score));
    return BaziPageHead() + piece;
}

} // namespace seldora

#include "core/numerology/NameScore.h"

namespace seldora {

int BaziQueryScore(const NumerologyTables& tables, const BaziQuery& query, std::string_view savedSurname) {
    return NameScore(tables, query.surname + query.given, WithoutSpaces(savedSurname));
}

} // namespace seldora
