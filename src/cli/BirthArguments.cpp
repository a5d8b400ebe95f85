/*
 * Splits birth-moment texts into date and time parts, joins a date argument with the time argument
 * after it, and turns the birth-place options into a longitude and a solar-time switch.
 * ReadBirthTimeOrRefuse hands those settings to ReadBirthTime, and AddBirthTimeJson reports what
 * that clock adjustment changed. Every helper here rejects bad input by throwing CliError, whose
 * message the caller prints.
 */
#include "cli/BirthArguments.h"

#include <cmath>
#include <regex>

namespace seldora::cli {

namespace {

// Hour, optional minute and optional second, each one or two digits; its three groups become
// groups 4 to 6 of SplitMoment's pattern.
const char* const kTime = R"((\d{1,2})(?::(\d{1,2})(?::(\d{1,2}))?)?)";

} // namespace

std::optional<MomentText> SplitMoment(const std::string& text) {
    // Groups 1 to 3 are the date, the separator is "T" or one or more spaces, and the whole time
    // part is optional, so "2024-02-04" matches with groups 4 to 6 unmatched.
    static const std::regex pattern(std::string(R"((\d{1,4})-(\d{1,2})-(\d{1,2})(?:(?:T| +))") + kTime + ")?");
    std::smatch m;
    if (!std::regex_match(text, m, pattern)) return std::nullopt;
    // An unmatched group converts to an empty string: "2024-02-04 16" gives hour "16" and empty
    // minute and second.
    return MomentText{m[1], m[2], m[3], m[4], m[5], m[6]};
}

std::vector<std::string> JoinDateAndTime(const std::vector<std::string>& inputs) {
    static const std::regex dateOnly(R"(\d{1,4}-\d{1,2}-\d{1,2})"), timeOnly(kTime);
    std::vector<std::string> texts;
    for (size_t i = 0; i < inputs.size(); ++i) {
        // Only a date-only argument followed by a time-only argument is joined: "2024-02-04"
        // "16:50" becomes one input "2024-02-04 16:50".
        const bool timeFollows =
            std::regex_match(inputs[i], dateOnly) && i + 1 < inputs.size() && std::regex_match(inputs[i + 1], timeOnly);
        texts.push_back(timeFollows ? inputs[i] + " " + inputs[i + 1] : inputs[i]);
        // Skips the time argument just joined so it is not answered on its own.
        if (timeFollows) ++i;
    }
    return texts;
}

int MinuteOf(const CliContext& ctx, const MomentText& moment, const std::string& input) {
    // -1 marks an absent --minute; a value outside 0..59 is already refused by integerOption.
    const int option = ctx.integerOption("--minute", -1, 0, 59);
    if (moment.minute.empty()) return option < 0 ? 0 : option;
    if (option >= 0) throw CliError{"时间里已有分钟，不能再用 --minute：" + input};
    return std::stoi(moment.minute);
}

const Birthplace& PlaceOrRefuse(const std::string& text) {
    const BirthplaceSearch search = FindBirthplace(text);
    if (!search.place) throw CliError{search.message};
    return *search.place;
}

BirthPlaceOptions BirthPlaceOptionsOf(const CliContext& ctx) {
    BirthPlaceOptions options;
    if (const auto longitude = ctx.option("--longitude")) {
        options.longitude = ParseLongitude(*longitude);
        if (!options.longitude) throw CliError{"--longitude 应为 73 到 135.5 之间的东经度数：" + *longitude};
    }
    if (const auto text = ctx.option("--place")) {
        // --longitude is read first, so naming both options is refused here whatever their order
        // on the command line.
        if (options.longitude) throw CliError{"--place 与 --longitude 不能同时使用"};
        options.longitude = PlaceOrRefuse(*text).longitude;
    }
    options.solarTime = ctx.flag("--solar-time");
    if (options.solarTime && !options.longitude)
        throw CliError{"--solar-time 需要 --longitude 或 --place 给出出生地的经度"};
    return options;
}

BirthTime ReadBirthTimeOrRefuse(const DateTime& clock, const BirthPlaceOptions& place) {
    BirthTime time = ReadBirthTime(clock, place.longitude, place.solarTime);
    if (!time.problem.empty()) throw CliError{time.problem};
    return time;
}

void AddBirthTimeJson(nlohmann::json& object, const BirthTime& time) {
    if (!time.adjusted()) return;
    object["beijing_time"] = ToText(time.standard);
    if (!time.summerNote.empty()) object["note"] = time.summerNote;
    if (!time.solarTime) return;
    object["solar_time"] = ToText(time.local);
    object["longitude"] = time.longitude;
    // Rounds to one decimal: 12.34 becomes 123.4, then 123, then 12.3.
    object["correction_minutes"] = std::round(time.correctionMinutes * 10) / 10;
}

} // namespace seldora::cli
