// seldora-cli lunar, terms, bazi: the calendar knowledge behind the bazi page and the lunar clock.
#include "cli/CliContext.h"
#include "core/calendar/BaziReport.h"
#include "core/calendar/ChineseCalendar.h"
#include "core/calendar/ElementProfile.h"

#include <regex>
#include <sstream>

namespace seldora::cli {

namespace {

// "YYYY-MM-DDTHH:MM[:SS]" (a space may stand for the T).
DateTime ParseMoment(const std::string& text) {
    static const std::regex pattern(R"((\d{1,4})-(\d{1,2})-(\d{1,2})[T ](\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)");
    std::smatch m;
    if (!std::regex_match(text, m, pattern)) throw CliError{"时间的格式应为 YYYY-MM-DDTHH:MM[:SS]：" + text};
    return DateTime{std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5]),
                    m[6].matched ? std::stoi(m[6]) : 0};
}

std::string Joined(const std::vector<std::string>& parts, const char* separator = " ") {
    std::string text;
    for (const auto& p : parts) text += (text.empty() ? "" : separator) + p;
    return text;
}

int Lunar(CliContext& ctx) {
    const auto inputs = ctx.inputs();
    if (inputs.empty()) throw CliError{"用法：lunar 2000-01-01T12:00 …"};
    for (const auto& input : inputs) {
        const DateTime when = ParseMoment(input);
        const LunarDate lunar = SolarToLunar(when).value_or(LunarDate{});
        const Pillars numbers = GanzhiNumbers(when).value_or(Pillars{});
        const std::vector<CycleNumber> list = {numbers.year, numbers.month, numbers.day, numbers.hour};
        std::vector<std::string> texts, nayin, numberTexts;
        for (CycleNumber n : list) {
            texts.push_back(GanzhiText(n));
            nayin.push_back(NayinOf(GanzhiText(n)));
            numberTexts.push_back(std::to_string(n));
        }
        const nlohmann::json j = {{"input", input},        {"lunar_year", lunar.year}, {"lunar_month", lunar.month},
                                  {"lunar_day", lunar.day}, {"leap", lunar.leap},       {"pillars", texts},
                                  {"pillar_numbers", list}, {"nayin", nayin}};
        std::ostringstream plain;
        plain << input << "  农历 " << lunar.year << "年" << (lunar.leap ? "闰" : "") << lunar.month << "月"
              << lunar.day << "日  " << (texts[0].empty() ? "-" : Joined(texts)) << "  (" << Joined(numberTexts)
              << ")  纳音 " << (nayin[0].empty() ? "-" : Joined(nayin));
        ctx.print(j, plain.str());
    }
    return 0;
}

// A year, or a range "1880..2100".
std::vector<int> Years(const std::string& text) {
    static const std::regex pattern(R"((\d{1,4})(?:\.\.(\d{1,4}))?)");
    std::smatch m;
    if (!std::regex_match(text, m, pattern)) throw CliError{"年份应为数字或 起..止：" + text};
    const int first = std::stoi(m[1]);
    const int last = m[2].matched ? std::stoi(m[2]) : first;
    std::vector<int> years;
    for (int y = first; y <= last; ++y) years.push_back(y);
    return years;
}

int Terms(CliContext& ctx) {
    const auto inputs = ctx.inputs();
    if (inputs.empty()) throw CliError{"用法：terms 2000 …"};
    for (const auto& input : inputs) {
        for (int year : Years(input)) {
            nlohmann::json terms = nlohmann::json::array();
            std::vector<std::string> plain;
            for (int n = 1; n <= 24; ++n) {
                const std::string time = ToText(SolarTermMoment(year, n));
                terms.push_back({{"n", n}, {"name", SolarTermName(n)}, {"time", time}});
                plain.push_back(std::to_string(n) + " " + SolarTermName(n) + " " + time);
            }
            ctx.print({{"year", year}, {"terms", terms}}, std::to_string(year) + ": " + Joined(plain, ", "));
        }
    }
    return 0;
}

// Birth moments as "YYYY-MM-DD HH" in one argument or line, or a date followed by the hour.
std::vector<BabyProfile> BirthProfiles(const std::vector<std::string>& inputs, bool rule23) {
    static const std::regex withHour(R"((\d{1,4})-(\d{1,2})-(\d{1,2})(?:[T ]+(\d{1,2}))?)");
    std::vector<BabyProfile> births;
    for (size_t i = 0; i < inputs.size(); ++i) {
        std::smatch m;
        if (!std::regex_match(inputs[i], m, withHour)) throw CliError{"出生日期的格式应为 YYYY-MM-DD HH：" + inputs[i]};
        BabyProfile p;
        p.year = m[1];
        p.month = m[2];
        p.day = m[3];
        if (m[4].matched) {
            p.hour = m[4];
        } else {
            if (i + 1 >= inputs.size()) throw CliError{"缺少出生时辰（0-23）：" + inputs[i]};
            p.hour = inputs[++i];
        }
        p.minute = "00";
        p.rule23 = rule23;
        births.push_back(p);
    }
    return births;
}

int Bazi(CliContext& ctx) {
    const auto births = BirthProfiles(ctx.inputs(), ctx.flag("--rule23"));
    if (births.empty()) throw CliError{"用法：bazi 2000-01-01 12 [--rule23]"};
    static const char* const kKeys[11] = {"day_master",   "same_side", "same_total",   "opposite_side",
                                          "opposite_total", "difference", "verdict",     "favourable",
                                          "same_detail",  "opposite_detail", "unfavourable"};
    static const char* const kLabels[11] = {"日主", "同类", "同类得分", "异类", "异类得分", "差",
                                            "旺衰", "喜用神", "同类明细", "异类明细", "忌神"};
    bool first = true;
    for (const BabyProfile& p : births) {
        const BaziChart chart = ComputeBaziChart(p);
        const auto texts = chart.profile.texts();
        nlohmann::json j = {{"birth", p.year + "-" + p.month + "-" + p.day + " " + p.hour}, {"rule23", p.rule23}};
        std::ostringstream plain;
        if (!first) plain << "\n";
        first = false;
        plain << "出生: " << p.year << "-" << p.month << "-" << p.day << " " << p.hour << "时\n";
        for (int i = 0; i < 11; ++i) {
            j[kKeys[i]] = texts[i];
            plain << kLabels[i] << ": " << texts[i] << "\n";
        }
        nlohmann::json strengths = nlohmann::json::object();
        plain << "五行强度:";
        for (int e = 0; e < 5; ++e) {
            const std::string value = NumberText(chart.profile.strengths[e]);
            strengths[kElements[e]] = std::stod(value);
            plain << " " << kElements[e] << " " << value;
        }
        j["strengths"] = strengths;
        // The report opens with a line break; its lines start after it.
        std::string report = PlainText(BaziReportRuns(p, chart));
        if (!report.empty() && report.front() == '\n') report.erase(0, 1);
        std::vector<std::string> lines;
        std::istringstream in(report);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        j["report"] = lines;
        plain << "\n" << report;
        ctx.print(j, plain.str());
    }
    return 0;
}

} // namespace

void AddCalendarCommands(std::vector<CliCommand>& commands) {
    commands.push_back({{"lunar"}, "lunar 2000-01-01T12:00 … | -   lunar date, four pillars and nayin", Lunar});
    commands.push_back({{"terms"}, "terms 2000 [1880..2100] … | -   the 24 solar terms of a year", Terms});
    commands.push_back({{"bazi"}, "bazi 2000-01-01 12 … | - [--rule23]   element profile and bazi report", Bazi, {},
                        {"--rule23"}});
}

} // namespace seldora::cli
