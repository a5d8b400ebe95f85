#include "NewMoonSearch.h"

#include <cmath>
#include <stdexcept>

namespace seldora::solarterms {

namespace {

constexpr double kSynodicMonth = 29.530589; // days
constexpr double kMeanElongationRate = 360.0 / kSynodicMonth;

} // namespace

double NewMoonSearch::elongation(double julianDayTT) const {
    return AngleDifference(m_moon(julianDayTT), m_sun(julianDayTT));
}

std::vector<TermMoment> NewMoonSearch::between(const TermMoment& first, const TermMoment& last) const {
    const double from = JulianDayOfDate(first.year, first.month, first.day);
    const double until = JulianDayOfDate(last.year, last.month, last.day) + 1.0;
    std::vector<TermMoment> moons;
    // Step back to the new moon before `first` and walk forward a mean month at a time.
    double guess = from - (std::fmod(elongation(from) + 360.0, 360.0)) / kMeanElongationRate;
    for (;;) {
        const double tt =
            FindCrossing([this](double jd) { return elongation(jd); }, 0.0, guess, kMeanElongationRate);
        const double ut = m_deltaT.universalTime(tt);
        const double exactDay = std::floor(ut + 8.0 / 24.0 + 0.5);
        const TermMoment moment = ChinaStandardTime(ut);
        if (exactDay - 2440588.0 != static_cast<double>(DayCount(moment)))
            throw std::runtime_error("a new moon rounds across midnight; its day needs a closer look");
        if (ut + 8.0 / 24.0 >= until) break;
        if (ut + 8.0 / 24.0 >= from) moons.push_back(moment);
        guess = tt + kSynodicMonth;
    }
    return moons;
}

} // namespace seldora::solarterms
