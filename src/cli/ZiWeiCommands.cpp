// seldora-cli ziwei: the Zi Wei Dou Shu chart of a birth moment as the text grid of page 8.
#include "cli/BirthArguments.h"
#include "cli/CliContext.h"
#include "core/ziwei/ZiWeiBirthText.h"
#include "core/ziwei/ZiWeiChart.h"
#include "core/ziwei/ZiWeiRendering.h"

#include <regex>
#include <sstream>

namespace seldora::cli {

namespace {

int ZiWei(CliContext& ctx) {
    // A time argument of its own is passed on as written, so that the page's messages ("时辰应为 …：noon")
    // read the same here.
    const auto& args = ctx.positional();
    std::optional<MomentText> moment = args.size() == 1 || args.size() == 2 ? SplitMoment(args[0]) : std::nullopt;
    if (moment && args.size() == 2) {
        const auto colon = args[1].find(':');
        if (!moment->hour.empty()) moment.reset();
        else moment->hour = args[1].substr(0, colon);
        if (moment && colon != std::string::npos) moment->minute = args[1].substr(colon + 1);
    }
    if (!moment || moment->hour.empty() || moment->year.size() != 4 || !moment->second.empty())
        throw CliError{"用法：ziwei 1990-05-20 12[:MM] [--minute M] [--female] [--chart 0..3] [--stars 0..3]"};
    static const std::regex minutePattern(R"(\d{1,2})");
    if (!moment->minute.empty() && (!std::regex_match(moment->minute, minutePattern) || std::stoi(moment->minute) > 59))
        throw CliError{"分钟应为 0 到 59 之间的整数：" + moment->minute};
    const int minute = MinuteOf(ctx, *moment, args.back());
    const ZiWeiBirthReading reading = ReadZiWeiBirth(moment->year, moment->month, moment->day, moment->hour, minute);
    if (!reading.problem.empty()) throw CliError{reading.problem};
    // The chart reads the lunar day and the hour: by the clock of the birthplace when asked to.
    const BirthTime time = ReadBirthTimeOrRefuse(reading.birth, BirthPlaceOptionsOf(ctx));
    if (const std::string problem = ZiWeiMomentProblem(time.local); !problem.empty()) throw CliError{problem};

    ZiWeiInput input;
    input.birth = time.local;
    input.isFemale = ctx.flag("--female");
    input.chartDetail = ctx.integerOption("--chart", 3, 0, 3);
    input.starDetail = ctx.integerOption("--stars", 3, 0, 3);
    const ZiWeiChart chart = *BuildZiWeiChart(input);

    std::vector<std::string> lines;
    std::istringstream text(RenderZiWeiChart(chart));
    for (std::string line; std::getline(text, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    nlohmann::json stars = nlohmann::json::object();
    for (const ZiWeiStar& s : chart.stars)
        if (s.palace != 0) stars[s.name] = BranchText(s.palace);
    nlohmann::json j = {{"lines", lines},
                        {"ming_palace", BranchText(chart.mingPalace)},
                        {"body_palace", BranchText(chart.bodyPalace)},
                        {"bureau", chart.bureau},
                        {"bureau_number", chart.bureauNumber},
                        {"stars", stars}};
    AddBirthTimeJson(j, time);
    std::string plain;
    for (const std::string& line : lines) plain += (plain.empty() ? "" : "\n") + line;
    ctx.print(j, plain);
    return 0;
}

} // namespace

void AddZiWeiCommands(std::vector<CliCommand>& commands) {
    commands.push_back({{"ziwei"},
                        "ziwei 1990-05-20 12[:MM] [--minute M] [--longitude DEG | --place 省/市 [--solar-time]] [--female] "
                        "[--chart 0..3] "
                        "[--stars 0..3]   Zi Wei Dou Shu chart",
                        ZiWei,
                        {"--minute", "--longitude", "--place", "--chart", "--stars"},
                        {"--female", "--solar-time"}});
}

} // namespace seldora::cli
