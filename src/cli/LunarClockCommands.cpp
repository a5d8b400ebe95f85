// seldora-cli calendar-card: the calendar card and the world clocks of the lunar clock tool.
#include "cli/CliContext.h"
#include "core/divination/DateTimeText.h"
#include "core/divination/LunarClockTexts.h"
#include "core/divination/SystemPlatform.h"

namespace seldora::cli {

namespace {

int CalendarCard(CliContext& ctx) {
    std::vector<std::string> inputs = ctx.positional();
    if (inputs.size() > 1) throw CliError{"用法：calendar-card [2016-02-06T03:00:00]"};
    DateTime when = SystemPlatform().now(); // only read: the command never changes the clock
    if (!inputs.empty()) {
        std::string text = inputs[0];
        if (const size_t t = text.find('T'); t != std::string::npos) text[t] = ' ';
        const auto parsed = ParseDateTime(text);
        if (!parsed) throw CliError{"无法识别的时间（例如 2016-02-06T03:00:00 或 2016年2月6日3时）：" + inputs[0]};
        when = *parsed;
    }
    const CalendarCardTexts card = CalendarCardOf(when);
    const std::vector<std::string> clocks = WorldClockLines(when);
    const std::string time = ClockTimeText(when);
    const nlohmann::json j = {{"year_month", card.yearMonth}, {"day", card.day},         {"weekday", card.weekday},
                              {"weekend", card.weekend},      {"time", time},            {"lunar", card.lunar},
                              {"pillars", card.pillars},      {"world_clocks", clocks}};
    std::string plain = card.yearMonth + " " + card.day + "日 " + card.weekday + " " + time + "\n" + card.lunar +
                        "\n" + card.pillars;
    for (const std::string& line : clocks) plain += "\n" + line;
    ctx.print(j, plain);
    return 0;
}

} // namespace

void AddLunarClockCommands(std::vector<CliCommand>& commands) {
    commands.push_back({{"calendar-card"},
                        "calendar-card [2016-02-06T03:00:00]   the calendar card and world clocks of a moment (now)",
                        CalendarCard});
}

} // namespace seldora::cli
