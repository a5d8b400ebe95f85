#pragma once
// TT − UT in seconds for an instant, the way the calendar tables are built: the annual table interpolated
// before 1986, a polynomial fit to 2005, then the ephemeris library's own values (measured, then predicted).
#include <filesystem>
#include <functional>
#include <vector>

namespace seldora::solarterms {

// ΔT in seconds at a decimal year, as a source other than the annual table gives it.
using DeltaTSource = std::function<double(double year)>;

// The first year whose ΔT comes from the ephemeris library rather than from a fit.
inline constexpr double kFirstLibraryDeltaTYear = 2005.0;

class DeltaT {
public:
    // Reads "year<TAB>seconds" lines (comments start with '#'); the years must be consecutive.
    // `fromLibrary` answers from kFirstLibraryDeltaTYear on. Throws std::runtime_error when the file is
    // missing or malformed.
    DeltaT(const std::filesystem::path& annualTable, DeltaTSource fromLibrary);

    // ΔT in seconds at the decimal year Y = 2000 + (JD − 2451545) / 365.25.
    double secondsAt(double year) const;

    // UT for a TT instant, with ΔT evaluated at UT (iterated).
    double universalTime(double julianDayTT) const;

    // ΔT from the annual table alone (fourth-order Besselian interpolation plus the tidal correction).
    double tabulated(double year) const;

private:
    int m_firstYear = 0;
    std::vector<double> m_values;
    DeltaTSource m_fromLibrary;
};

// The decimal year of a Julian day.
double DecimalYear(double julianDay);

} // namespace seldora::solarterms
