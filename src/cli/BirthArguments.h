#pragma once
// Birth moments as bazi, lunar and ziwei take them: "2024-02-04 16", "2024-02-04 16:50",
// "2024-02-04T16:50:30", the time in the same argument (or input line) or in the next argument, and
// --minute for an input that gives only the hour.
#include "cli/CliContext.h"
#include "core/calendar/BirthTime.h"
#include "core/calendar/Birthplaces.h"
#include "core/calendar/DateTime.h"

#include <optional>
#include <string>
#include <vector>

namespace seldora::cli {

// The parts of a moment text as written; the hour and minute texts are empty where the text has none.
struct MomentText {
    std::string year, month, day, hour, minute, second;
};

// "YYYY-MM-DD[T| ]HH[:MM[:SS]]" or the date alone; nullopt for any other text.
std::optional<MomentText> SplitMoment(const std::string& text);

// Inputs with a date argument followed by a time argument ("2024-02-04" "16:50") joined into one.
std::vector<std::string> JoinDateAndTime(const std::vector<std::string>& inputs);

// The minute of an input: its own, else --minute, else 0. An input that has its own minute and --minute
// as well is refused, so that neither is silently dropped.
int MinuteOf(const CliContext& ctx, const MomentText& moment, const std::string& input);

// The birthplace that "省/市" names; refused with the candidates when it names none or several.
const Birthplace& PlaceOrRefuse(const std::string& text);

// Where the birth took place and whether the day and the hour are read by its true solar time:
// --longitude DEG or --place 省/市, and --solar-time (which needs one of them).
struct BirthPlaceOptions {
    std::optional<double> longitude;
    bool solarTime = false;
};
BirthPlaceOptions BirthPlaceOptionsOf(const CliContext& ctx);

// The clocks of a birth moment under those options; a clock time that never existed (the hour summer time
// skipped) is refused.
BirthTime ReadBirthTimeOrRefuse(const DateTime& clock, const BirthPlaceOptions& place);

// "solar_time" and "correction_minutes" where true solar time was used, "beijing_time" and "note" where
// the clock was moved.
void AddBirthTimeJson(nlohmann::json& object, const BirthTime& time);

// The options the commands that read birth moments share.
inline const std::vector<std::string> kBirthPlaceOptions = {"--minute", "--longitude", "--place"};
inline const std::vector<std::string> kBirthPlaceFlags = {"--solar-time"};

} // namespace seldora::cli
