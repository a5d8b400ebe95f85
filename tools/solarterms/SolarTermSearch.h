#pragma once
// The instants at which the Sun's apparent geocentric longitude reaches the multiples of 15°.
#include "DeltaT.h"

#include <array>
#include <cstdint>
#include <functional>

namespace seldora::solarterms {

// One term moment in China Standard Time, to the second.
struct TermMoment {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// Apparent longitude of the Sun in degrees [0, 360) at a Julian day in TT.
using SunLongitude = std::function<double(double julianDayTT)>;

class SolarTermSearch {
public:
    SolarTermSearch(SunLongitude sun, const DeltaT& deltaT) : m_sun(std::move(sun)), m_deltaT(deltaT) {}

    // The Julian day (TT) near `guessTT` at which the longitude equals `degrees`.
    double crossing(double degrees, double guessTT) const;

    // The 24 terms of a Gregorian year in calendar order: 小寒 (285°) first, 冬至 (270°) last.
    std::array<TermMoment, 24> year(int gregorianYear) const;

    // UT for a TT instant, with ΔT evaluated at UT.
    double universalTime(double julianDayTT) const;

private:
    SunLongitude m_sun;
    const DeltaT& m_deltaT;
};

// Julian day at 0h of a Gregorian date, and the date and time of day back from a count of seconds.
double JulianDayOfDate(int year, int month, int day);
TermMoment MomentFromJulianDay(double julianDay);

} // namespace seldora::solarterms
