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
#include "SwissEphemeris.h"

#include <swephexp.h>

#include <cstdio>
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

std::string Argument(int argc, char** argv, const char* name, const char* fallback) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
    if (!fallback) throw std::runtime_error(std::string("missing ") + name);
    return fallback;
}

// The library's ΔT at the start of each year it is used for, so that a newer library, with other
// measurements or another prediction, cannot change the tables without the header showing it.
std::vector<std::string> LibraryDeltaTLines(const DeltaT& deltaT, int lastYear) {
    std::vector<std::string> lines = {"Delta-T in seconds from the library at 1 January (UT):"};
    std::string line;
    for (int year = static_cast<int>(kFirstLibraryDeltaTYear); year <= lastYear; ++year) {
        char cell[24];
        std::snprintf(cell, sizeof cell, "%s%d %.2f", line.empty() ? "  " : ", ", year,
                      deltaT.secondsAt(DecimalYear(JulianDayOfDate(year, 1, 1))));
        line += cell;
        if ((year - static_cast<int>(kFirstLibraryDeltaTYear)) % 8 == 7 || year == lastYear) {
            lines.push_back(line);
            line.clear();
        }
    }
    return lines;
}

ModelNote Note(const std::string& version, const DeltaT& deltaT) {
    ModelNote note = {
        {std::string(
             "Sun and Moon: apparent geocentric longitudes (light-time and annual aberration) from Swiss ") +
             "Ephemeris " + version,
         "with its JPL-derived files sepl_18.se1 and semo_18.se1, in the ecliptic of date of the IAU 1976",
         std::string("precession and IAU 1980 nutation without frame bias (astro models ") + kAstroModels +
             ").",
         "Roots found in TT to 1e-9 day. Delta-T = TT - UT evaluated at UT: the Astronomical Almanac's",
         "annual table with fourth-order Besselian interpolation before 1986, Espenak-Meeus 2006 from 1986",
         "to 2004, from 2005 the library's swe_deltat_ex (measured values, then its prediction).",
         "UT + 8 h rounded to the second."}};
    for (std::string& line : LibraryDeltaTLines(deltaT, kLastYear + 1)) note.lines.push_back(std::move(line));
    return note;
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
        const std::string ephePath = Argument(argc, argv, "--ephe", "/usr/share/libswe/ephe");
        const std::string termsPath = Argument(argc, argv, "--out", nullptr);
        const std::string lunarPath = Argument(argc, argv, "--lunar-out", nullptr);
        const std::string monthsPath = Argument(argc, argv, "--months-out", nullptr);

        UseSwissEphemeris(ephePath);
        const DeltaT deltaT(deltaPath, SwissDeltaT);
        const ModelNote note = Note(SwissEphemerisVersion(), deltaT);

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
