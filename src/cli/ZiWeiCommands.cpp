// seldora-cli ziwei: the Zi Wei Dou Shu chart of a birth moment as the text grid of page 8.
#include "cli/CliContext.h"
#include "core/ziwei/ZiWeiBirthText.h"
#include "core/ziwei/ZiWeiRendering.h"

#include <regex>
#include <sstream>

namespace seldora::cli {

namespace {

int ZiWei(CliContext& ctx) {
    const auto& args = ctx.positional();
    static const std::regex datePattern(R"((\d{4})-(\d{1,2})-(\d{1,2}))");
    std::smatch m;
    if (args.size() != 2 || !std::regex_match(args[0], m, datePattern))
        throw CliError{"用法：ziwei 1990-05-20 12 [--minute M] [--female] [--chart 0..3] [--stars 0..3]"};
    const int minute = ctx.integerOption("--minute", 0, 0, 59);
    const ZiWeiBirthReading reading = ReadZiWeiBirth(m.str(1), m.str(2), m.str(3), args[1], minute);
    if (!reading.problem.empty()) throw CliError{reading.problem};

    ZiWeiInput input;
    input.birth = reading.birth;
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
    const nlohmann::json j = {{"lines", lines},
                              {"ming_palace", BranchText(chart.mingPalace)},
                              {"body_palace", BranchText(chart.bodyPalace)},
                              {"bureau", chart.bureau},
                              {"bureau_number", chart.bureauNumber},
                              {"stars", stars}};
    std::string plain;
    for (const std::string& line : lines) plain += (plain.empty() ? "" : "\n") + line;
    ctx.print(j, plain);
    return 0;
}

} // namespace

void AddZiWeiCommands(std::vector<CliCommand>& commands) {
    commands.push_back({{"ziwei"},
                        "ziwei 1990-05-20 12 [--minute M] [--female] [--chart 0..3] [--stars 0..3]   Zi Wei Dou Shu chart",
                        ZiWei,
                        {"--minute", "--chart", "--stars"},
                        {"--female"}});
}

} // namespace seldora::cli
