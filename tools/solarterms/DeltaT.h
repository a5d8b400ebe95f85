#pragma once
// TT − UT in seconds for an instant, the way the calendar tables are built: the annual table interpolated
// before 1986, then polynomial fits.
#include <filesystem>
#include <vector>

namespace seldora::solarterms {

class DeltaT {
public:
    // Reads "year<TAB>seconds" lines (comments start with '#'); the years must be consecutive.
    // Throws std::runtime_error when the file is missing or malformed.
    explicit DeltaT(const std::filesystem::path& annualTable);

    // ΔT in seconds at the decimal year Y = 2000 + (JD − 2451545) / 365.25.
    double secondsAt(double year) const;

    // UT for a TT instant, with ΔT evaluated at UT (iterated).
    double universalTime(double julianDayTT) const;

    // ΔT from the annual table alone (fourth-order Besselian interpolation plus the tidal correction).
    double tabulated(double year) const;

private:
    int m_firstYear = 0;
    std::vector<double> m_values;
};

// The decimal year of a Julian day.
double DecimalYear(double julianDay);

} // namespace seldora::solarterms
