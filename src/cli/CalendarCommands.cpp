// seldora-cli lunar, terms, bazi: the calendar knowledge behind the bazi page and the lunar clock.
#include "cli/BirthArguments.h"
#include "cli/CliContext.h"
#include "core/calendar/BaziReport.h"
#include "core/calendar/CalendarRange.h"
#include "core/calendar/ChineseCalendar.h"
#include "core/calendar/ElementProfile.h"

#include <regex>
#include <sstream>

namespace seldora::cli {

namespace {

// The clocks of a real moment whose Beijing and local times the calendar both converts.
BirthTime CheckedBirthTime(const DateTime& clock, const BirthPlaceOptions& place) {
    // The clock as given is checked first, then both converted clocks, because the correction
    // moves the moment and each moved clock must also be one the calendar converts.
    if (const std::string problem = LunarMomentProblem(clock); !problem.empty()) throw CliError{problem};
    const BirthTime time = ReadBirthTimeOrRefuse(clock, place);
    for (const DateTime& moment : {time.standard, time.local})
        if (const std::string problem = LunarMomentProblem(moment); !problem.empty()) throw CliError{problem};
    return time;
}

// A moment with at least its hour.
BirthTime ParseMoment(const CliContext& ctx, const std::string& text, const BirthPlaceOptions& place) {
    const auto parts = SplitMoment(text);
    // The hour is required here; minute and second may be left out.
    if (!parts || parts->hour.empty()) throw CliError{"时间的格式应为 YYYY-MM-DDTHH:MM[:SS]：" + text};
    // MinuteOf may throw when the text has its own minute and --minute is given too.
    const DateTime when{std::stoi(parts->year), std::stoi(parts->month), std::stoi(parts->day), std::stoi(parts->hour),
                        MinuteOf(ctx, *parts, text), parts->second.empty() ? 0 : std::stoi(parts->second)};
    return CheckedBirthTime(when, place);
}

std::string Joined(const std::vector<std::string>& parts, const char* separator = " ") {
    std::string text;
    // The separator goes only between parts: {"a", "b"} gives "a b", and an empty list gives "".
    for (const auto& p : parts) text += (text.empty() ? "" : separator) + p;
    return text;
}

int Lunar(CliContext& ctx) {
    const auto inputs = JoinDateAndTime(ctx.inputs());
    if (inputs.empty()) throw CliError{"用法：lunar 2000-01-01T12:00 …"};
    // Read once before the loop, so a bad place option throws outside answerEach and stops the
    // whole command instead of one input.
    const BirthPlaceOptions place = BirthPlaceOptionsOf(ctx);
    return ctx.answerEach(inputs, [&](const std::string& input) {
        const BirthTime time = ParseMoment(ctx, input, place);
        // The lunar date is read from the local clock and the pillars from both clocks;
        // CheckedBirthTime has already checked these moments, and the default-constructed values
        // stand only for a conversion that yields nothing.
        const LunarDate lunar = SolarToLunar(time.local).value_or(LunarDate{});
        const Pillars numbers = GanzhiNumbers(time.standard, time.local).value_or(Pillars{});
        const std::vector<CycleNumber> list = {numbers.year, numbers.month, numbers.day, numbers.hour};
        std::vector<std::string> texts, nayin, numberTexts;
        for (CycleNumber n : list) {
            texts.push_back(GanzhiText(n));
            nayin.push_back(NayinOf(GanzhiText(n)));
            numberTexts.push_back(std::to_string(n));
        }
        nlohmann::json j = {{"input", input},        {"lunar_year", lunar.year}, {"lunar_month", lunar.month},
                            {"lunar_day", lunar.day}, {"leap", lunar.leap},       {"pillars", texts},
                            {"pillar_numbers", list}, {"nayin", nayin}};
        AddBirthTimeJson(j, time);
        std::ostringstream plain;
        // When the first pillar text is empty the pillars print as "-"; nayin is handled the same
        // way.
        plain << input << "  农历 " << lunar.year << "年" << (lunar.leap ? "闰" : "") << lunar.month << "月"
              << lunar.day << "日  " << (texts[0].empty() ? "-" : Joined(texts)) << "  (" << Joined(numberTexts)
              << ")  纳音 " << (nayin[0].empty() ? "-" : Joined(nayin));
        if (time.adjusted()) plain << "  (" << BirthTimeCaption(time) << ")";
        ctx.print(j, plain.str());
    });
}

// A year, or a range "1880..2100", inside the solar-term table.
std::vector<int> Years(const std::string& text) {
    // A year of one to four digits, optionally followed by ".." and a last year.
    static const std::regex pattern(R"((\d{1,4})(?:\.\.(\d{1,4}))?)");
    std::smatch m;
    if (!std::regex_match(text, m, pattern)) throw CliError{"年份应为数字或 起..止：" + text};
    const int first = std::stoi(m[1]);
    const int last = m[2].matched ? std::stoi(m[2]) : first;
    if (first > last) throw CliError{"年份范围的起点晚于终点：" + text};
    // Only the two ends of the range are checked against the solar-term table.
    for (int year : {first, last})
        if (const std::string problem = SolarTermYearProblem(year); !problem.empty()) throw CliError{problem};
    std::vector<int> years;
    // Inclusive at both ends: "1880..1882" gives 1880, 1881, 1882.
    for (int y = first; y <= last; ++y) years.push_back(y);
    return years;
}

int Terms(CliContext& ctx) {
    const auto inputs = ctx.inputs();
    if (inputs.empty()) throw CliError{"用法：terms 2000 …"};
    return ctx.answerEach(inputs, [&](const std::string& input) {
        // Each year is printed as its own result, so a range input prints one line per year.
        for (int year : Years(input)) {
            nlohmann::json terms = nlohmann::json::array();
            std::vector<std::string> plain;
            // The 24 terms are numbered 1 to 24; the same number is passed to SolarTermMoment and
            // SolarTermName.
            for (int n = 1; n <= 24; ++n) {
                const std::string time = ToText(SolarTermMoment(year, n));
                terms.push_back({{"n", n}, {"name", SolarTermName(n)}, {"time", time}});
                plain.push_back(std::to_string(n) + " " + SolarTermName(n) + " " + time);
            }
            ctx.print({{"year", year}, {"terms", terms}}, std::to_string(year) + ": " + Joined(plain, ", "));
        }
    });
}

// Pads one-digit values: 7 becomes "07", and 15 stays "15".
std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// The profile of one birth moment, to the minute; refused unless the calendar converts it (with the
// 23-hour rule, the next day too).
BabyProfile BirthProfile(const CliContext& ctx, const std::string& text, bool rule23, const BirthPlaceOptions& place) {
    const auto parts = SplitMoment(text);
    // Bazi works to the minute, so a text with seconds is refused.
    if (!parts || !parts->second.empty()) throw CliError{"出生时间的格式应为 YYYY-MM-DD HH[:MM]：" + text};
    if (parts->hour.empty()) throw CliError{"缺少出生时辰（0-23）：" + text};
    const DateTime when{std::stoi(parts->year), std::stoi(parts->month), std::stoi(parts->day), std::stoi(parts->hour),
                        MinuteOf(ctx, *parts, text), 0};
    const BirthTime time = CheckedBirthTime(when, place);
    // With the 23-hour rule an hour-23 local time also needs the following day to convert, which
    // is checked on the local clock moved one hour on.
    if (rule23 && time.local.hour == 23)
        if (const std::string problem = LunarMomentProblem(AddHours(time.local, 1)); !problem.empty())
            throw CliError{problem};
    BabyProfile p;
    // The longitude is stored as std::to_string text, which has six decimals.
    if (place.longitude) p.birthLongitude = std::to_string(*place.longitude);
    p.solarTime = place.solarTime;
    // The date and hour texts are kept as written, without padding, so "2024-2-4 8" stays "2", "4"
    // and "8"; only the minute is padded.
    p.year = parts->year;
    p.month = parts->month;
    p.day = parts->day;
    p.hour = parts->hour;
    // The minute comes from MinuteOf, so --minute 5 with an hour-only input gives "05".
    p.minute = TwoDigits(when.minute);
    p.rule23 = rule23;
    return p;
}

int Bazi(CliContext& ctx) {
    const auto births = JoinDateAndTime(ctx.inputs());
    if (births.empty()) throw CliError{"用法：bazi 2000-01-01 12[:MM] [--minute M] [--rule23]"};
    // kKeys and kLabels are parallel: index i names texts[i] in JSON and in plain text, so the
    // three lists must stay in the same order.
    static const char* const kKeys[11] = {"day_master",   "same_side", "same_total",   "opposite_side",
                                          "opposite_total", "difference", "verdict",     "favourable",
                                          "same_detail",  "opposite_detail", "unfavourable"};
    static const char* const kLabels[11] = {"日主", "同类", "同类得分", "异类", "异类得分", "差",
                                            "旺衰", "喜用神", "同类明细", "异类明细", "忌神"};
    // Shared by all inputs: every plain result after the first that gets past the chart begins
    // with a blank line.
    bool first = true;
    const BirthPlaceOptions place = BirthPlaceOptionsOf(ctx);
    return ctx.answerEach(births, [&](const std::string& birth) {
        const BabyProfile p = BirthProfile(ctx, birth, ctx.flag("--rule23"), place);
        const BaziChart chart = ComputeBaziChart(p);
        const auto texts = chart.profile.texts();
        nlohmann::json j = {{"birth", p.year + "-" + p.month + "-" + p.day + " " + p.hour + ":" + p.minute}, {"rule23", p.rule23}};
        std::ostringstream plain;
        if (!first) plain << "\n";
        first = false;
        plain << "出生: " << p.year << "-" << p.month << "-" << p.day << " " << p.hour << "时" << p.minute << "分\n";
        for (int i = 0; i < 11; ++i) {
            j[kKeys[i]] = texts[i];
            plain << kLabels[i] << ": " << texts[i] << "\n";
        }
        nlohmann::json strengths = nlohmann::json::object();
        plain << "五行强度:";
        for (int e = 0; e < 5; ++e) {
            const std::string value = NumberText(chart.profile.strengths[e]);
            // The JSON number is parsed from the same text that is printed, so both outputs show
            // the same rounding.
            strengths[kElements[e]] = std::stod(value);
            plain << " " << kElements[e] << " " << value;
        }
        j["strengths"] = strengths;
        // The report opens with a line break; its lines start after it.
        std::string report = PlainText(BaziReportRuns(p, chart));
        if (!report.empty() && report.front() == '\n') report.erase(0, 1);
        std::vector<std::string> lines;
        std::istringstream in(report);
        // The report is split into lines for the JSON "report" array; the plain text prints it
        // whole.
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        j["report"] = lines;
        // The clock adjustments are taken from the chart's own time.
        AddBirthTimeJson(j, chart.time);
        plain << "\n" << report;
        ctx.print(j, plain.str());
    });
}

} // namespace

// Registers the three calendar commands; lunar and bazi also accept the shared birth-place
// options, while terms takes only the global ones.
void AddCalendarCommands(std::vector<CliCommand>& commands) {
    commands.push_back({{"lunar"},
                        "lunar 2000-01-01T12:00 … | - [--minute M] [--longitude DEG | --place 省/市 [--solar-time]]   "
                        "lunar date, "
                        "four pillars and nayin",
                        Lunar, kBirthPlaceOptions, kBirthPlaceFlags});
    commands.push_back({{"terms"}, "terms 2000 [1880..2100] … | -   the 24 solar terms of a year", Terms});
    std::vector<std::string> baziFlags = kBirthPlaceFlags;
    // --rule23 is added to bazi's flags only, so lunar refuses it as an unknown option.
    baziFlags.push_back("--rule23");
    commands.push_back({{"bazi"},
                        "bazi 2000-01-01 12[:MM] … | - [--minute M] [--longitude DEG | --place 省/市 [--solar-time]] "
                        "[--rule23]   "
                        "element profile and bazi report",
                        Bazi, kBirthPlaceOptions, baziFlags});
}

} // namespace seldora::cli
