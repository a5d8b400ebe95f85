#include "SwissEphemeris.h"

#include <swephexp.h>

#include <stdexcept>
#include <vector>

namespace seldora::solarterms {

void UseSwissEphemeris(const std::string& ephePath) {
    std::vector<char> path(ephePath.begin(), ephePath.end());
    path.push_back('\0');
    swe_set_ephe_path(path.data());
    std::vector<char> models(kAstroModels, kAstroModels + std::char_traits<char>::length(kAstroModels) + 1);
    swe_set_astro_models(models.data(), 0);
}

std::string SwissEphemerisVersion() {
    char version[AS_MAXCH] = {};
    swe_version(version);
    return version;
}

double SwissLongitude(int body, double julianDayTT) {
    double xx[6];
    char error[AS_MAXCH] = {};
    const int32 result = swe_calc(julianDayTT, body, SEFLG_SWIEPH, xx, error);
    // Without its files the library falls back to a series silently; that is not precise enough.
    if (result < 0 || !(result & SEFLG_SWIEPH))
        throw std::runtime_error(std::string("ephemeris files not used: ") + error);
    return xx[0];
}

double SwissDeltaT(double year) {
    char error[AS_MAXCH] = {};
    const double days = swe_deltat_ex(2451545.0 + (year - 2000.0) * 365.25, SEFLG_SWIEPH, error);
    if (error[0] != '\0') throw std::runtime_error(std::string("swe_deltat_ex: ") + error);
    return days * 86400.0;
}

} // namespace seldora::solarterms
