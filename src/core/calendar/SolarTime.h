#pragma once
// True solar time at a birthplace: Beijing standard time moved by the longitude (4 minutes a degree from
// 120° E) and by the equation of time. Good to well within a minute, which is what the hour pillar needs.
#include "core/calendar/DateTime.h"

namespace seldora {

// The longitudes a birthplace in China may have (decimal degrees east).
inline constexpr double kFirstChinaLongitude = 73.0, kLastChinaLongitude = 135.5;

// Apparent minus mean solar time in minutes at a moment of Beijing standard time (+16.4 early in November,
// −14.2 in mid-February).
double EquationOfTimeMinutes(const DateTime& beijing);

struct SolarTimeReading {
    DateTime solar;           // the true solar time, to the second
    double correctionMinutes; // solar minus Beijing time
};

// The true solar time at `longitude` of a moment of Beijing standard time.
SolarTimeReading TrueSolarTime(const DateTime& beijing, double longitude);

} // namespace seldora
