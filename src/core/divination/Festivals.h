#pragma once
// The festivals of a Gregorian year: the traditional ones placed by the lunar calendar and the solar terms,
// the fixed-date ones, and the few that fall on a weekday of a month (Mother's Day, Father's Day, Thanksgiving).
#include <string>
#include <vector>

namespace seldora {

struct Festival {
    std::string name;
    int month = 0, day = 0; // the Gregorian date in the year asked for
    std::string lunar;      // "农历正月初一", or "清明节气" for a festival on a solar term; "" for the others
    bool traditional = false;
};

// The traditional festivals whose day falls in the year, in date order (the 腊八 and 除夕 of January and
// February belong to the lunar year before). A festival of a lunar month is kept in that month, never in
// its leap repeat. Empty outside AlmanacYears().
std::vector<Festival> TraditionalFestivals(int year);

// Every festival of the year in date order; on one day the traditional ones come first.
std::vector<Festival> FestivalsOfYear(int year);

// The festival page's lines: "2016年中国传统节日" and one indented line per traditional festival, then
// "2016年节日表一览" and for each month "2016年N月节日大全一览" with one indented line per festival and its
// date in brackets.
std::vector<std::string> FestivalLines(int year);

// The lines joined by CR LF.
std::string FestivalsText(int year);

} // namespace seldora
