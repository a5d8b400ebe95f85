#pragma once
// The instants at which the apparent geocentric longitudes of the Moon and the Sun are equal.
#include "DeltaT.h"
#include "SolarTermSearch.h"

#include <vector>

namespace seldora::solarterms {

class NewMoonSearch {
public:
    NewMoonSearch(Longitude sun, Longitude moon, const DeltaT& deltaT)
        : m_sun(std::move(sun)), m_moon(std::move(moon)), m_deltaT(deltaT) {}

    // Every new moon from `first` to `last` (China Standard Time dates, inclusive), in order.
    // Throws std::runtime_error where the rounded moment and the exact instant fall on different days.
    std::vector<TermMoment> between(const TermMoment& first, const TermMoment& last) const;

private:
    // The Moon's longitude less the Sun's, in (−180, 180].
    double elongation(double julianDayTT) const;

    Longitude m_sun;
    Longitude m_moon;
    const DeltaT& m_deltaT;
};

} // namespace seldora::solarterms
