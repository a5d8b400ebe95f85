#include "SolarTermSearch.h"

#include <cmath>
#include <stdexcept>

namespace seldora::solarterms {

namespace {

// Days from 1970-01-01 to a Gregorian date, and back (proleptic Gregorian, era arithmetic).
long long DaysFromCivil(long long y, int m, int d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(long long z, int& year, int& month, int& day) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

constexpr double kUnixEpochJulianDay = 2440587.5;
constexpr double kChinaStandardTimeDays = 8.0 / 24.0;
constexpr double kMeanSolarMotion = 360.0 / 365.2422; // degrees per day

} // namespace

double AngleDifference(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d <= -180.0) d += 360.0;
    return d;
}

double FindCrossing(const Longitude& angle, double degrees, double guessTT, double degreesPerDay) {
    double jd = guessTT;
    // The true rate differs from the mean by under 4 % for the Sun and under 20 % for the Moon against
    // the Sun, so each step gains close to a decimal digit or more.
    for (int i = 0; i < 100; ++i) {
        const double step = AngleDifference(angle(jd), degrees) / degreesPerDay;
        jd -= step;
        if (std::fabs(step) < 1e-9) return jd; // 0.1 ms, a few units in the last place
    }
    throw std::runtime_error("longitude search did not converge");
}

double JulianDayOfDate(int year, int month, int day) {
    return kUnixEpochJulianDay + static_cast<double>(DaysFromCivil(year, month, day));
}

TermMoment MomentFromJulianDay(double julianDay) {
    // Whole seconds since 1970-01-01 00:00, rounded to the nearest; the day count is split off first so
    // the fraction keeps its precision.
    const double days = std::floor(julianDay - kUnixEpochJulianDay);
    const double fraction = (julianDay - kUnixEpochJulianDay) - days;
    long long seconds = static_cast<long long>(days) * 86400 + std::llround(fraction * 86400.0);
    long long dayCount = seconds / 86400;
    long long inDay = seconds % 86400;
    if (inDay < 0) {
        inDay += 86400;
        --dayCount;
    }
    TermMoment m = DateOfDayCount(dayCount);
    m.hour = static_cast<int>(inDay / 3600);
    m.minute = static_cast<int>(inDay / 60 % 60);
    m.second = static_cast<int>(inDay % 60);
    return m;
}

TermMoment ChinaStandardTime(double julianDayUT) {
    return MomentFromJulianDay(julianDayUT + kChinaStandardTimeDays);
}

long long DayCount(const TermMoment& moment) {
    return DaysFromCivil(moment.year, moment.month, moment.day);
}

TermMoment DateOfDayCount(long long days) {
    TermMoment m;
    CivilFromDays(days, m.year, m.month, m.day);
    return m;
}

double SolarTermSearch::crossing(double degrees, double guessTT) const {
    return FindCrossing(m_sun, degrees, guessTT, kMeanSolarMotion);
}

std::array<TermMoment, 24> SolarTermSearch::year(int gregorianYear) const {
    std::array<TermMoment, 24> terms;
    const double start = JulianDayOfDate(gregorianYear, 1, 6);
    for (int t = 0; t < 24; ++t) {
        const double degrees = std::fmod(285.0 + 15.0 * t, 360.0);
        const double tt = crossing(degrees, start + t * 365.2422 / 24.0);
        terms[t] = ChinaStandardTime(m_deltaT.universalTime(tt));
        if (terms[t].year != gregorianYear) throw std::runtime_error("term fell outside its year");
    }
    return terms;
}

} // namespace seldora::solarterms
