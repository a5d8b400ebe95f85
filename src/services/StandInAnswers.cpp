#include "services/StandInAnswers.h"

#include "core/app/BabyProfile.h"
#include "core/calendar/BaziReport.h"
#include "core/divination/ConceptionChart.h"
#include "core/divination/OnlineLookups.h"
#include "core/divination/StarSigns.h"
#include "core/divination/TextCut.h"
#include "core/text/ReplaceAll.h"
#include "core/divination/ZodiacYears.h"
#include "core/numerology/LuckLevel.h"
#include "core/text/Gbk.h"
#include "core/text/Html.h"

#include <array>
#include <charconv>
#include <optional>

namespace seldora::services {

namespace {

constexpr const char* kCrLf = "\r\n";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string PercentDecode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out.push_back(char(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i] == '+' ? ' ' : text[i]);
        }
    }
    return out;
}

std::string Field(const std::map<std::string, std::string>& form, const char* key) {
    const auto it = form.find(key);
    return it == form.end() ? std::string() : it->second;
}

std::string Page(const std::string& inner) {
    return "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\"></head><body>" +
           inner + "</body></html>";
}

// The elements of the signs, Aries first.
constexpr std::array<const char*, 4> kSignElements = {"火象", "土象", "风象", "水象"};

int SignIndex(const std::string& name) {
    for (size_t i = 0; i < kMatchStarSigns.size(); ++i)
        if (name == kMatchStarSigns[i]) return int(i);
    return -1;
}

} // namespace

std::map<std::string, std::string> ParseGbkForm(std::string_view body) {
    std::map<std::string, std::string> form;
    size_t start = 0;
    while (start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string_view::npos) end = body.size();
        const std::string_view pair = body.substr(start, end - start);
        if (!pair.empty()) {
            const size_t eq = pair.find('=');
            const std::string key = FromGbk(PercentDecode(pair.substr(0, eq)));
            const std::string value = eq == std::string_view::npos ? std::string() : FromGbk(PercentDecode(pair.substr(eq + 1)));
            form.emplace(key, value); // the first of repeated keys counts
        }
        start = end + 1;
    }
    return form;
}

std::string HoroscopeAnswer(std::string_view englishSign, int periodIndex) {
    int sign = -1;
    for (size_t i = 0; i < StarSigns().size(); ++i)
        if (englishSign == StarSigns()[i].english) sign = int(i);
    if (sign < 0 || periodIndex < 0 || periodIndex > 5) return {};
    static const std::array<const char*, 4> kElementMood = {
        "热情正旺，做事干脆利落，适合主动开口、带头把事情办成。",
        "脚踏实地，稳中求进，把手头的小事一件件做好最有收获。",
        "思路灵活，消息多，与人交谈中容易得到新点子。",
        "感受细腻，适合照顾家人、安排生活，情绪平稳时判断最准。"};
    static const std::array<const char*, 6> kPeriodAdvice = {
        "今天宜早起，上午精神最好；晚上别熬夜。",
        "明天人缘不错，约朋友或长辈见面会很顺利。",
        "本周前半段忙碌，周末留出时间陪伴家人。",
        "本月财务宜量入为出，大件采购不妨多比较几家。",
        "今年整体平顺，年中有一次值得把握的机会。",
        "今年感情稳定，多一些耐心与体贴，彼此更加默契。"};
    const int element = sign % 4;
    const int stars = 3 + (sign + periodIndex) % 3;
    const std::string caption = HoroscopeCaption(kHoroscopePeriods[size_t(periodIndex)]);
    const std::string text = std::string(kMatchStarSigns[size_t(sign)]) + "（" + kSignElements[size_t(element)] + "星座）" +
                             caption + "：" + kElementMood[size_t(element)] + kPeriodAdvice[size_t(periodIndex)];
    std::string starsText;
    for (int i = 0; i < stars; ++i) starsText += "★";
    if (periodIndex == 5)
        // The form keeps the text up to the first star: the index is written out before the stars.
        return Page("<dl><dt><img src=\"/static/images/love.gif\">" + text + "<br>爱情指数：" + std::to_string(stars) +
                    "颗星" + starsText + "</dl>");
    return Page("<div class=\"fortune\"><dl><dt><span>" + caption + "</span></dt><dd>综合指数：" + starsText + "<br>" +
                text + "</dd></dl><img src=\"/static/images/star.gif\"></div></div>");
}

std::string StarMatchAnswer(const std::map<std::string, std::string>& form) {
    const std::string mine = Field(form, "p1"), other = Field(form, "p2");
    const int a = SignIndex(mine), b = SignIndex(other);
    if (a < 0 || b < 0) return Page("<p>请选择星座</p>");
    const int ea = a % 4, eb = b % 4;
    int score;
    std::string detail;
    if (ea == eb) {
        score = 90;
        detail = std::string("同为") + kSignElements[size_t(ea)] + "星座，想法相近，很容易彼此理解。";
    } else if (ea % 2 == eb % 2) {
        score = 80;
        detail = "火与风、土与水相互成全，一方的长处正好补另一方的不足。";
    } else {
        score = 65;
        detail = "性格节奏不同，需要多沟通；懂得欣赏差异，感情反而更长久。";
    }
    if ((a + 6) % 12 == b) detail += "<br>两个星座在星盘上遥遥相对，相互吸引也容易较劲。";
    return Page("<table><tr><td>双方星座：<font color=blue>" + mine + "和" + other +
                "</font><br><br><font color=red>配对指数：" + std::to_string(score) + "</font>" + detail + "</td></tr></table>");
}

std::string ZodiacMatchAnswer(const std::map<std::string, std::string>& form) {
    const std::string mine = Field(form, "p5"), other = Field(form, "p6");
    // 0-based; -1 for an unknown animal
    const int a = ZodiacAnimalIndexOf(mine) - 1, b = ZodiacAnimalIndexOf(other) - 1;
    if (a < 0 || b < 0) return Page("<p>请选择生肖</p>");
    std::string verdict, reason;
    if ((a + b) % 12 == 1) {
        verdict = "六合：上上等婚配";
        reason = "两属相六合，相处融洽，彼此扶持。";
    } else if (a != b && a % 4 == b % 4) {
        verdict = "三合：上等婚配";
        reason = "两属相同在三合之列，志趣相投，齐心协力。";
    } else if ((a + 6) % 12 == b) {
        verdict = "六冲：需多包容";
        reason = "两属相相冲，个性都强，遇事宜各退一步。";
    } else if ((a + b) % 12 == 7) {
        verdict = "六害：需多沟通";
        reason = "两属相相害，容易误会，多说心里话可化解。";
    } else {
        verdict = "平和：中等婚配";
        reason = "两属相无合无冲，相处平淡，用心经营自然和睦。";
    }
    return Page("<table><tr><td><font color=#FF0000>" + mine + "&nbsp;配&nbsp;" + other +
                "</font></td></tr><tr><td valign=\"middle\">" + verdict + "<br></td></tr><tr><td valign=\"middle\">" +
                reason + "</td></tr></table>");
}

std::string BloodMatchAnswer(const std::map<std::string, std::string>& form) {
    const std::string mine = Field(form, "p3"), other = Field(form, "p4");
    static const std::array<const char*, 4> kTypes = {"A", "B", "O", "AB"};
    static const std::array<const char*, 4> kNature = {"细心稳重", "开朗随性", "果断有主见", "冷静多面"};
    int a = -1, b = -1;
    for (int i = 0; i < 4; ++i) {
        if (mine == kTypes[size_t(i)]) a = i;
        if (other == kTypes[size_t(i)]) b = i;
    }
    if (a < 0 || b < 0) return Page("<p>请选择血型</p>");
    std::string text = std::string(kTypes[size_t(a)]) + "型" + kNature[size_t(a)] + "，" + kTypes[size_t(b)] + "型" +
                       kNature[size_t(b)] + "。";
    text += a == b ? "同血型的两人习惯相似，相处省心，但要避免一起钻牛角尖。"
                   : "不同血型的两人各有所长，互相学习会让生活更丰富。";
    return Page("<table><tr><td><font color=#FF6666>" + mine + "型与" + other +
                "型</font></td></tr><tr><td><font color=#FF6666>" + text + "</font></td></tr></table>");
}

std::string FingerprintReading(std::string_view code) {
    if (code.size() != 5) return {};
    static const std::array<std::array<const char*, 2>, 5> kFinger = {{
        {"拇指为箕，处事随和", "拇指为斗，意志坚定"},
        {"食指为箕，善于合作", "食指为斗，喜欢自己拿主意"},
        {"中指为箕，待人宽厚", "中指为斗，做事讲究原则"},
        {"无名指为箕，重视家庭", "无名指为斗，富有艺术感"},
        {"小指为箕，心直口快", "小指为斗，观察入微"},
    }};
    static const std::array<const char*, 6> kWhorls = {
        "五指皆箕，性情温和，人缘好。", "一斗，温和中带着主见。", "二斗，灵活变通，机会多。",
        "三斗，独立能干，肯吃苦。",     "四斗，目标明确，行动力强。", "五指皆斗，个性鲜明，能担大事。"};
    std::string text;
    int whorls = 0;
    for (size_t i = 0; i < 5; ++i) {
        const char c = char(code[i] | 0x20);
        if (c != 'x' && c != 'o') return {};
        whorls += c == 'o';
        text += kFinger[i][c == 'o' ? 1 : 0];
        text += "；";
    }
    return text + kWhorls[size_t(whorls)];
}

std::string FingerprintAnswer(const std::map<std::string, std::string>& form) {
    const std::string code = Field(form, "zwdm");
    std::string reading = FingerprintReading(code.substr(0, 5));
    if (reading.empty()) reading = "指纹代码应由x（箕）和o（斗）组成，请重新输入。";
    return Page("<p>您的指纹代码为：" + HtmlEscape(code) + "</p><p>性格解析：<font color=ff1100>" + reading + "</font></p>");
}

int FoldedNumber(std::string_view digits) {
    std::string lastFour;
    for (char c : digits)
        if (c >= '0' && c <= '9') lastFour.push_back(c);
    if (lastFour.size() > 4) lastFour = lastFour.substr(lastFour.size() - 4);
    int value = 0;
    std::from_chars(lastFour.data(), lastFour.data() + lastFour.size(), value);
    const int folded = value % 80;
    return folded == 0 ? 80 : folded;
}

// The number page's layout with a refusal where the verdict stands, so the form shows why.
std::string NumberRefusal(const std::string& word) {
    return Page(
        "<table><tr><td>您分析的号码：<span class=\"red\">" + HtmlEscape(word) +
        "</span></td></tr><tr><td><span>号码吉凶分析：号码中没有数字，无法分析，请重新输入。</span></td></tr>"
        "<tr><td><span>主人个性分析：</span></td></tr></table>");
}

// A whole number of decimal digits and nothing else.
std::optional<int> WholeNumberField(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string NumberAnswer(const std::map<std::string, std::string>& form) {
    const std::string word = Field(form, "word");
    if (word.find_first_of("0123456789") == std::string::npos) return NumberRefusal(word);
    const int number = FoldedNumber(word);
    const LuckLevel level = LuckLevelOf(number);
    const std::string verdict(LuckLevelText(level));
    const bool lucky = level == LuckLevel::Great || level == LuckLevel::Good;
    // The form drops the tags around the verdict: what follows it starts with its own bracket.
    const std::string reading = "（尾数折算为" + std::to_string(number) + "）" +
                                (lucky ? "数理顺遂，用起来心里踏实。" : "数理平平，用得顺手便好，不必太在意。");
    const std::string nature = lucky ? "主人做事有条理，人缘好，遇事多有贵人相助。"
                                     : "主人心思细，凡事爱多想一步，宜放宽心态。";
    return Page("<table><tr><td>您分析的号码：<span class=\"red\">" + HtmlEscape(word) +
                "</span></td></tr><tr><td><span>号码吉凶分析：<font color=blue><strong>" + verdict +
                "</strong></font>" + reading + "</span></td></tr><tr><td><span>主人个性分析：" + nature +
                "</span></td></tr></table>");
}

std::string BoyOrGirlAnswer(const std::map<std::string, std::string>& form) {
    const std::string name = Field(form, "mqname");
    const auto ageValue = WholeNumberField(Field(form, "nn")),
               monthValue = WholeNumberField(Field(form, "yue"));
    if (!ageValue || !monthValue)
        return Page(
            "<p><font color=\"#0000FF\">" + HtmlEscape(name) +
            "</font>您好：<br>请填写岁数（18至45）和受孕月份（1至12）。</font><br><br>仅供娱乐。</p>");
    const int age = *ageValue, month = *monthValue;
    const auto sex = ConceptionChart(age, month);
    const std::string answer = !sex ? "不在清宫图所列范围内（18至45岁，1至12月）"
                               : *sex == BabySex::Boy ? "男孩" : "女孩";
    // The greeting and the reading share one colour, so the form's cut reads as plain lines.
    const std::string greeting = name.empty() ? "您好：" : HtmlEscape(name) + "，您好：";
    return Page("<p><font color=\"#0000FF\">" + greeting + "<br>按清宫图推算，" + std::to_string(age) + "岁" +
                std::to_string(month) + "月受孕，结果为&nbsp;<font color=\"#FF0000\">" + answer +
                "</font><br><br></font>仅供娱乐。</p>");
}

std::string BaziAnswer(const std::map<std::string, std::string>& form) {
    BaziQuery query;
    query.year = Field(form, "nian");
    query.month = Field(form, "yue");
    query.day = Field(form, "ri");
    query.hour = Field(form, "hh");
    query.minute = Field(form, "mm");
    std::string body;
    if (const std::string problem = BaziBirthProblem(query); !problem.empty()) {
        // A date the calendar cannot read gets no analysis, only the reason, where the client cuts.
        body = "<tr><td bgcolor=\"#FFFFFF\" class=\"new\"><font color=red>" + HtmlEscape(problem) + "</font></td>";
    } else {
        BabyProfile profile;
        profile.surname = Field(form, "xing");
        profile.boy = Field(form, "xingbie") != "女";
        profile.year = query.year;
        profile.month = query.month;
        profile.day = query.day;
        profile.hour = query.hour;
        profile.minute = query.minute;
        const BaziChart chart = ComputeBaziChart(profile);
        std::string report = HtmlEscape(PlainText(BaziReportRuns(profile, chart)));
        report = ReplaceAll(ReplaceAll(std::move(report), "\r\n", "<br>"), "\n", "<br>");
        const std::string name = HtmlEscape(Field(form, "xing") + Field(form, "ming"));
        body = "<tr><td bgcolor=\"#FFFFFF\" class=\"new\"><b>" + name + "</b>（" + profile.gender() + "）<br>" + report +
               "</td></tr><tr><td bgcolor=\"#FFFFFF\" class=\"new\"><font color=red>" + kBaziDisclaimer + "</font></td>";
    }
    // The page head a client puts before either piece leaves two tables open, the analysis inside a narrow
    // first cell; each piece closes them first and brings a full-width table of its own.
    const std::string closeHead = "</tbody></table></td></tr></tbody></table>";
    const std::string ownTable = "<table width=\"100%\" border=\"0\" cellpadding=\"6\" cellspacing=\"1\" "
                                 "bgcolor=\"#5391EE\"><tbody>";
    return Page("<table><tbody><tr><td>" + BaziStartMarker(BaziButton::Twice) + closeHead + kCrLf +
                BaziStartMarker(BaziButton::Once) + "<tbody>" + closeHead + ownTable + body +
                BaziEndMarker(BaziButton::Once) + "<table><tr>" + BaziEndMarker(BaziButton::Twice) + "</tr></table>");
}

} // namespace seldora::services
