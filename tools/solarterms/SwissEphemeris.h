#pragma once
// The Swiss Ephemeris as the generator and its cross-check use it: the old IAU frame, the JPL-derived files,
// and its ΔT.
#include <string>

namespace seldora::solarterms {

// The astro models: ΔT model left at its default (only swe_deltat_ex reads it), IAU 1976 precession (long and
// short term), IAU 1980 nutation, no frame bias; the remaining models at their defaults.
inline constexpr const char* kAstroModels = "0,1,1,1,1,0,0,0";

// Points the library at its files and sets kAstroModels.
void UseSwissEphemeris(const std::string& ephePath);

// "2.10.03-deb1" or whatever the linked library says.
std::string SwissEphemerisVersion();

// The apparent geocentric longitude in degrees of a body (SE_SUN, SE_MOON) at a Julian day in TT; throws
// std::runtime_error when the library would fall back to its built-in series.
double SwissLongitude(int body, double julianDayTT);

// The library's ΔT (TT − UT) in seconds at a decimal year, taken at that instant in UT.
double SwissDeltaT(double year);

} // namespace seldora::solarterms
