#pragma once
// The clocks a birth moment is read in. The parents give the time the clock showed; the calendar needs
// Beijing standard time for the year and month pillars (the solar terms are instants) and, when asked to,
// the true solar time at the birthplace for the day, the hour and the 23-hour rule.
#include "core/calendar/DateTime.h"

#include <optional>
#include <string>

namespace seldora {

struct BirthTime {
    DateTime clock;             // as entered
    DateTime standard;          // Beijing standard time (China's summer time of 1986–1991 taken off)
    DateTime local;             // what the day and the hour are read from: `solar` when used, else `standard`
    bool solarTime = false;     // `local` is true solar time
    double longitude = 0;       // degrees east, when solar time is used
    double correctionMinutes = 0; // local minus standard
    std::string summerNote;     // "" unless the clock showed summer time
    std::string problem;        // a clock time that never existed (the hour skipped by summer time)

    // Whether anything read differs from the clock as entered.
    bool adjusted() const { return solarTime || !summerNote.empty(); }
};

// The clock time read in China; true solar time at `longitude` when `solarTime` is set and a longitude is
// given, Beijing time otherwise.
BirthTime ReadBirthTime(const DateTime& clock, std::optional<double> longitude, bool solarTime);

// A longitude as typed: decimal degrees east inside China (73–135.5), blanks around allowed; nullopt
// for anything else.
std::optional<double> ParseLongitude(const std::string& text);

// Why a typed longitude and the true-solar-time choice cannot be used, as a message for the user; "" when
// they can (an empty longitude is an unknown birthplace, which needs the choice off).
std::string LongitudeProblem(const std::string& text, bool solarTime);

// What the pages say of the clock: "北京时间" when nothing was moved, else "夏令时，" where summer time
// was taken off, "北京时间 YYYY-MM-DD HH:MM" and "，真太阳时 …（东经 …°，校正 … 分钟）".
std::string BirthTimeCaption(const BirthTime& time);

} // namespace seldora
