#pragma once
// The texts the generator writes: the solar-term initializer and the lunar-year initializer that the
// program carries, and the month list that the tests check the lunar tables against.
#include "LunarMonthRule.h"
#include "SolarTermSearch.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace seldora::solarterms {

// How the moments were computed, for the files' headers: one comment line each.
struct ModelNote {
    std::vector<std::string> lines;
};

// Records "month,day,hour,minute,second," of 24 terms a year, one line per year from `firstYear`.
std::string SolarTermInclude(const std::vector<std::array<TermMoment, 24>>& years, int firstYear,
                             const ModelNote& note);

// "{0xWORD, leap}," per lunar year firstYear..lastYear: months in order (the leap month after its own)
// take bits 15 downwards, a set bit for 30 days.
std::string LunarYearInclude(const std::vector<LunarMonth>& months, int firstYear, int lastYear,
                             const ModelNote& note);

// One tab-separated line per month with its new moon and principal terms; the header names the new moons
// that lie within `closeMinutes` of midnight from `closeFromYear` on.
std::string LunarMonthTable(const std::vector<LunarMonth>& months, const ModelNote& note, int closeFromYear,
                            int closeMinutes);

// Writes the text, or throws std::runtime_error.
void WriteTextFile(const std::filesystem::path& path, const std::string& text);

} // namespace seldora::solarterms
