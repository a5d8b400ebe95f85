#include "DeltaT.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace seldora::solarterms {

namespace {

constexpr double kJ2000 = 2451545.0;
// The annual table assumes a lunar tidal acceleration of −26"/cy²; the ephemeris uses −25.8.
constexpr double kEphemerisTidalAcceleration = -25.8;

} // namespace

double DecimalYear(double julianDay) { return 2000.0 + (julianDay - kJ2000) / 365.25; }

DeltaT::DeltaT(const std::filesystem::path& annualTable, DeltaTSource fromLibrary)
    : m_fromLibrary(std::move(fromLibrary)) {
    std::ifstream in(annualTable);
    if (!in) throw std::runtime_error("cannot read " + annualTable.string());
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int year = 0;
        double seconds = 0;
        if (!(fields >> year >> seconds)) throw std::runtime_error("bad line in " + annualTable.string() + ": " + line);
        if (m_values.empty()) m_firstYear = year;
        if (year != m_firstYear + static_cast<int>(m_values.size()))
            throw std::runtime_error("years not consecutive in " + annualTable.string() + " at " + line);
        m_values.push_back(seconds);
    }
    if (m_values.size() < 6) throw std::runtime_error("too few rows in " + annualTable.string());
}

double DeltaT::tabulated(double year) const {
    const double whole = std::floor(year);
    const int i = static_cast<int>(whole) - m_firstYear;
    const int n = static_cast<int>(m_values.size());
    if (i < 0 || i >= n) throw std::runtime_error("year outside the delta-T table");
    const double p = year - whole;
    const auto& v = m_values;

    double result = v[i];
    // Each higher difference is added only where its neighbours exist in the table.
    if (i + 1 < n) {
        result += p * (v[i + 1] - v[i]);
        if (i - 1 >= 0 && i + 2 < n) {
            double d[5];
            for (int k = 0; k < 5; ++k) {
                const int j = i - 2 + k;
                d[k] = (j >= 0 && j + 1 < n) ? v[j + 1] - v[j] : 0.0;
            }
            for (int k = 0; k < 4; ++k) d[k] = d[k + 1] - d[k]; // second differences
            double b = 0.25 * p * (p - 1.0);
            result += b * (d[1] + d[2]);
            for (int k = 0; k < 3; ++k) d[k] = d[k + 1] - d[k]; // third differences
            b = 2.0 * b / 3.0;
            result += (p - 0.5) * b * d[1];
            if (i - 2 >= 0 && i + 3 <= n) {
                for (int k = 0; k < 2; ++k) d[k] = d[k + 1] - d[k]; // fourth differences
                b = 0.125 * b * (p + 1.0) * (p - 2.0);
                result += b * (d[0] + d[1]);
            }
        }
    }
    if (year < 1955.0) result += -0.000091 * (kEphemerisTidalAcceleration + 26.0) * (year - 1955.0) * (year - 1955.0);
    return result;
}

double DeltaT::secondsAt(double year) const {
    if (year < 1986.0) return tabulated(year);
    const double t = year - 2000.0;
    // Espenak-Meeus 2006 to 2005. After that its extrapolations run away from the Earth's measured
    // rotation (by 18 s in 2024), so the library's measurements and its prediction take over.
    if (year < kFirstLibraryDeltaTYear)
        return 63.86 + t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
    return m_fromLibrary(year);
}

double DeltaT::universalTime(double julianDayTT) const {
    double ut = julianDayTT;
    for (int i = 0; i < 10; ++i) {
        const double next = julianDayTT - secondsAt(DecimalYear(ut)) / 86400.0;
        if (std::fabs(next - ut) < 1e-12) return next;
        ut = next;
    }
    return ut;
}

} // namespace seldora::solarterms
