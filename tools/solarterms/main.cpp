// seldora-solarterms: computes the China Standard Time moments of the 24 solar terms for 1880–2079 and
// writes them as the C++ initializer that src/core/calendar carries. Run by hand; the program itself only
// ever reads the written table.
//
//   seldora-solarterms --deltat tools/solarterms/delta-t-annual.tsv --ephe /usr/share/libswe/ephe
//                      --out src/core/calendar/SolarTermData.inc
#include "DeltaT.h"
#include "SolarTermSearch.h"

#include <swephexp.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using namespace seldora::solarterms;

constexpr int kFirstYear = 1880;
constexpr int kLastYear = 2079;
// Old IAU frame: ΔT model left alone (we supply our own), IAU 1976 precession (long and short term),
// IAU 1980 nutation, no frame bias; the remaining models at their defaults.
constexpr const char* kAstroModels = "0,1,1,1,1,0,0,0";

double SwissSunLongitude(double julianDayTT) {
    double xx[6];
    char error[AS_MAXCH] = {};
    const int32 result = swe_calc(julianDayTT, SE_SUN, SEFLG_SWIEPH, xx, error);
    // Without its files the library falls back to a series silently; that is not precise enough.
    if (result < 0 || !(result & SEFLG_SWIEPH))
        throw std::runtime_error(std::string("ephemeris files not used: ") + error);
    return xx[0];
}

std::string Argument(int argc, char** argv, const char* name, const char* fallback) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
    if (!fallback) throw std::runtime_error(std::string("missing ") + name);
    return fallback;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const std::string deltaPath = Argument(argc, argv, "--deltat", nullptr);
        std::string ephePath = Argument(argc, argv, "--ephe", "/usr/share/libswe/ephe");
        const std::string outPath = Argument(argc, argv, "--out", nullptr);

        swe_set_ephe_path(ephePath.data());
        char models[] = "0,1,1,1,1,0,0,0";
        static_assert(sizeof(models) == std::char_traits<char>::length(kAstroModels) + 1);
        swe_set_astro_models(models, 0);
        char version[AS_MAXCH] = {};
        swe_version(version);

        const DeltaT deltaT(deltaPath);
        const SolarTermSearch search(SwissSunLongitude, deltaT);

        std::ostringstream text;
        text << "// Moments of the 24 solar terms in China Standard Time, " << kFirstYear << "-" << kLastYear
             << ": for each year 24 records\n"
                "// of month, day, hour, minute, second, from 小寒 (285 degrees) to 冬至 (270 degrees).\n"
                "// Written by tools/solarterms (seldora-solarterms); do not edit by hand.\n"
                "// Sun: apparent geocentric longitude (light-time and annual aberration) from Swiss Ephemeris "
             << version
             << "\n// with its JPL-derived file sepl_18.se1, in the ecliptic of date of the IAU 1976 precession and\n"
                "// IAU 1980 nutation without frame bias (astro models "
             << kAstroModels
             << ").\n// Root found in TT to 1e-9 day. Delta-T = TT - UT evaluated at UT: the Astronomical Almanac's\n"
                "// annual table with fourth-order Besselian interpolation before 1986, Espenak-Meeus 2006 from 1986\n"
                "// to 2004 and its 62.92 + 0.32217t + 0.005589t^2 for 2005 to 2008, 53.66 + 1.348t + 0.0030t^2\n"
                "// (t = year - 2000) from 2009. UT + 8 h rounded to the second.\n";
        for (int y = kFirstYear; y <= kLastYear; ++y) {
            const auto terms = search.year(y);
            text << "/* " << y << " */";
            for (const auto& t : terms)
                text << ' ' << t.month << ',' << t.day << ',' << t.hour << ',' << t.minute << ',' << t.second << ',';
            text << '\n';
        }
        std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
        out << text.str();
        if (!out.flush()) throw std::runtime_error("cannot write " + outPath);
        swe_close();
        std::cout << "wrote " << outPath << " (" << (kLastYear - kFirstYear + 1) << " years)\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "seldora-solarterms: " << e.what() << "\n";
        return 1;
    }
}
