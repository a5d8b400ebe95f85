// The committed solar-term table against an independent root finder: the library's own swe_solcross, with
// the same ΔT, for every term of 1901–2100. The generator searches with Newton steps on swe_calc; both
// must land within a second of each other.
#include "DeltaT.h"
#include "SolarTermSearch.h"
#include "SwissEphemeris.h"

#include <swephexp.h>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

using namespace seldora::solarterms;

namespace {

// Seconds since 1970 of each committed record, by year and calendar-order term 0..23.
std::map<std::pair<int, int>, long long> CommittedTerms() {
    std::ifstream in(SELDORA_SOURCE_DIR "/src/core/calendar/SolarTermData.inc");
    static const std::regex row(R"(/\* (\d+) \*/(.*))");
    std::map<std::pair<int, int>, long long> terms;
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_match(line, m, row)) continue;
        const int year = std::stoi(m[1]);
        std::string fields = m[2];
        for (char& c : fields)
            if (c == ',') c = ' ';
        std::istringstream numbers(fields);
        for (int t = 0; t < 24; ++t) {
            TermMoment r{year};
            numbers >> r.month >> r.day >> r.hour >> r.minute >> r.second;
            terms[{year, t}] = DayCount(r) * 86400 + r.hour * 3600 + r.minute * 60 + r.second;
        }
    }
    return terms;
}

} // namespace

TEST(SolarCrossing, EveryCommittedTermIsWithinASecondOfTheLibrarysOwnCrossing) {
    UseSwissEphemeris("/usr/share/libswe/ephe");
    const DeltaT deltaT(SELDORA_SOURCE_DIR "/tools/solarterms/delta-t-annual.tsv", SwissDeltaT);
    const auto committed = CommittedTerms();
    ASSERT_EQ(committed.size(), 221u * 24u);
    int compared = 0;
    for (int year = 1901; year <= 2100; ++year) {
        for (int t = 0; t < 24; ++t) {
            const double degrees = std::fmod(285.0 + 15.0 * t, 360.0);
            // A week before the mean date, so the search cannot stop at the year's other crossing.
            const double from = JulianDayOfDate(year, 1, 6) + t * 365.2422 / 24.0 - 7.0;
            char error[AS_MAXCH] = {};
            const double crossingTT = swe_solcross(degrees, from, SEFLG_SWIEPH, error);
            ASSERT_GE(crossingTT, from) << year << " " << t << " " << error;
            const TermMoment m = ChinaStandardTime(deltaT.universalTime(crossingTT));
            const long long seconds = DayCount(m) * 86400 + m.hour * 3600 + m.minute * 60 + m.second;
            EXPECT_LE(std::llabs(seconds - committed.at({year, t})), 1) << year << " term " << t;
            ++compared;
        }
    }
    EXPECT_EQ(compared, 200 * 24);
    swe_close();
}
