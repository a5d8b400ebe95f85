// seldora-solarterms: computes the China Standard Time moments of the 24 solar terms for 1880–2100 and the
// lunar months from the new moons, and writes them as the C++ initializers that src/core/calendar carries
// plus the month list the tests check against. Run by hand; the program itself only ever reads the
// written tables.
//
//   seldora-solarterms --deltat tools/solarterms/delta-t-annual.tsv --ephe /usr/share/libswe/ephe
//                      --out src/core/calendar/SolarTermData.inc
//                      --lunar-out src/core/calendar/LunarYearData.inc
//                      --months-out tools/solarterms/lunar-months.tsv
#include "DeltaT.h"
#include "LunarMonthRule.h"
#include "NewMoonSearch.h"
#include "OutputFiles.h"
#include "SolarTermSearch.h"

#include <swephexp.h>

#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

using namespace seldora::solarterms;

constexpr int kFirstTermYear = 1880;
constexpr int kLastYear = 2100;
// The lunar years the program takes from here; the earlier ones are carried as given, and the month list
// starts with 1901 so that the given years can be checked against it.
constexpr int kFirstComputedLunarYear = 2050;
constexpr int kFirstListedLunarYear = 1901;
// Old IAU frame: ΔT model left alone (we supply our own), IAU 1976 precession (long and short term),
// IAU 1980 nutation, no frame bias; the remaining models at their defaults.
constexpr const char* kAstroModels = "0,1,1,1,1,0,0,0";

double SwissLongitude(int body, double julianDayTT) {
    double xx[6];
    char error[AS_MAXCH] = {};
    const int32 result = swe_calc(julianDayTT, body, SEFLG_SWIEPH, xx, error);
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

ModelNote Note(const char* version) {
    return {
        {std::string(
             "Sun and Moon: apparent geocentric longitudes (light-time and annual aberration) from Swiss ") +
             "Ephemeris " + version,
         "with its JPL-derived files sepl_18.se1 and semo_18.se1, in the ecliptic of date of the IAU 1976",
         std::string("precession and IAU 1980 nutation without frame bias (astro models ") + kAstroModels +
             ").",
         "Roots found in TT to 1e-9 day. Delta-T = TT - UT evaluated at UT: the Astronomical Almanac's",
         "annual table with fourth-order Besselian interpolation before 1986, Espenak-Meeus 2006 from 1986",
         "to 2004 and its 62.92 + 0.32217t + 0.005589t^2 for 2005 to 2008, 53.66 + 1.348t + 0.0030t^2",
         "(t = year - 2000) from 2009. UT + 8 h rounded to the second."}};
}

// The principal terms from the winter solstice of `firstYear` to that of `lastYear`.
std::vector<PrincipalTerm> PrincipalTerms(const SolarTermSearch& search, int firstYear, int lastYear) {
    std::vector<PrincipalTerm> terms;
    for (int y = firstYear; y <= lastYear; ++y) {
        const auto year = search.year(y);
        for (int number = y == firstYear ? 24 : 2; number <= 24; number += 2)
            terms.push_back({number, year[number - 1]});
    }
    return terms;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const std::string deltaPath = Argument(argc, argv, "--deltat", nullptr);
        std::string ephePath = Argument(argc, argv, "--ephe", "/usr/share/libswe/ephe");
        const std::string termsPath = Argument(argc, argv, "--out", nullptr);
        const std::string lunarPath = Argument(argc, argv, "--lunar-out", nullptr);
        const std::string monthsPath = Argument(argc, argv, "--months-out", nullptr);

        swe_set_ephe_path(ephePath.data());
        char models[] = "0,1,1,1,1,0,0,0";
        static_assert(sizeof(models) == std::char_traits<char>::length(kAstroModels) + 1);
        swe_set_astro_models(models, 0);
        char version[AS_MAXCH] = {};
        swe_version(version);
        const ModelNote note = Note(version);

        const DeltaT deltaT(deltaPath);
        const Longitude sun = [](double jd) { return SwissLongitude(SE_SUN, jd); };
        const Longitude moon = [](double jd) { return SwissLongitude(SE_MOON, jd); };
        const SolarTermSearch terms(sun, deltaT);
        const NewMoonSearch newMoons(sun, moon, deltaT);

        std::vector<std::array<TermMoment, 24>> termYears;
        for (int y = kFirstTermYear; y <= kLastYear; ++y)
            termYears.push_back(terms.year(y));

        // Lunar year 1901 begins after the solstice of 1900; the last lunar year ends after that of the
        // year after it, so the month count runs a year past the table.
        const auto months =
            NumberLunarMonths(newMoons.between({1900, 11, 1}, {kLastYear + 2, 1, 31}),
                              PrincipalTerms(terms, kFirstListedLunarYear - 1, kLastYear + 1));
        std::vector<LunarMonth> listed;
        for (const LunarMonth& m : months)
            if (m.year >= kFirstListedLunarYear && m.year <= kLastYear) listed.push_back(m);

        WriteTextFile(termsPath, SolarTermInclude(termYears, kFirstTermYear, note));
        WriteTextFile(lunarPath, LunarYearInclude(months, kFirstComputedLunarYear, kLastYear, note));
        WriteTextFile(monthsPath, LunarMonthTable(listed, note, kFirstComputedLunarYear - 1, 10));
        swe_close();
        std::cout << "wrote " << termsPath << ", " << lunarPath << " and " << monthsPath << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "seldora-solarterms: " << e.what() << "\n";
        return 1;
    }
}
