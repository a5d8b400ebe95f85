#include "core/calendar/SolarTime.h"

#include <cmath>

namespace seldora {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;
// 1901-01-01 00:00 UT as a Julian day; Beijing time is 8 h ahead of UT.
constexpr double kJulianDay1901 = 2415385.5;

} // namespace

double EquationOfTimeMinutes(const DateTime& beijing) {
    // The Sun's mean longitude and anomaly, the orbit's eccentricity and the obliquity, in Julian
    // centuries from J2000; the series of the Astronomical Almanac's low-precision solar formulae.
    const double julianDay = kJulianDay1901 + static_cast<double>(SecondsOf(beijing) - 8 * 3600) / 86400.0;
    const double t = (julianDay - 2451545.0) / 36525.0;
    const double meanLongitude = (280.46646 + t * (36000.76983 + t * 0.0003032)) * kDegree;
    const double meanAnomaly = (357.52911 + t * (35999.05029 - t * 0.0001537)) * kDegree;
    const double eccentricity = 0.016708634 - t * (0.000042037 + t * 0.0000001267);
    const double obliquity = (23.439291 - t * 0.0130042) * kDegree;
    const double y = std::pow(std::tan(obliquity / 2), 2);
    const double radians = y * std::sin(2 * meanLongitude) - 2 * eccentricity * std::sin(meanAnomaly) +
                           4 * eccentricity * y * std::sin(meanAnomaly) * std::cos(2 * meanLongitude) -
                           0.5 * y * y * std::sin(4 * meanLongitude) -
                           1.25 * eccentricity * eccentricity * std::sin(2 * meanAnomaly);
    return radians / kDegree * 4.0; // the Earth turns a degree in four minutes
}

SolarTimeReading TrueSolarTime(const DateTime& beijing, double longitude) {
    const double correction = (longitude - 120.0) * 4.0 + EquationOfTimeMinutes(beijing);
    const auto seconds = static_cast<std::int64_t>(std::llround(correction * 60.0));
    return {DateTimeOfSeconds(SecondsOf(Normalized(beijing)) + seconds), correction};
}

} // namespace seldora
