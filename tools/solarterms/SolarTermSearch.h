#pragma once
// The instants at which the Sun's apparent geocentric longitude reaches the multiples of 15°.
#include "DeltaT.h"

#include <array>
#include <functional>

namespace seldora::solarterms {

// One moment in China Standard Time, to the second.
struct TermMoment {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// An apparent geocentric longitude in degrees [0, 360) at a Julian day in TT.
using Longitude = std::function<double(double julianDayTT)>;

// The Julian day (TT) near `guessTT` at which `angle` equals `degrees`, by Newton steps with the mean rate
// of change as slope.
double FindCrossing(const Longitude& angle, double degrees, double guessTT, double degreesPerDay);

// The signed difference a − b folded into (−180, 180].
double AngleDifference(double a, double b);

class SolarTermSearch {
public:
    SolarTermSearch(Longitude sun, const DeltaT& deltaT) : m_sun(std::move(sun)), m_deltaT(deltaT) {}

    // The Julian day (TT) near `guessTT` at which the longitude equals `degrees`.
    double crossing(double degrees, double guessTT) const;

    // The 24 terms of a Gregorian year in calendar order: 小寒 (285°) first, 冬至 (270°) last.
    std::array<TermMoment, 24> year(int gregorianYear) const;

private:
    Longitude m_sun;
    const DeltaT& m_deltaT;
};

// Julian day at 0h of a Gregorian date, and the date and time of day back from a count of seconds.
double JulianDayOfDate(int year, int month, int day);
TermMoment MomentFromJulianDay(double julianDay);

// China Standard Time of a UT instant, rounded to the second.
TermMoment ChinaStandardTime(double julianDayUT);

// Days from 1970-01-01 to the date of a moment, and the date of such a day count as a moment at 00:00.
long long DayCount(const TermMoment& moment);
TermMoment DateOfDayCount(long long days);

} // namespace seldora::solarterms
