#include "OutputFiles.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace seldora::solarterms {

namespace {

// Principal terms by calendar-order number / 2.
constexpr const char* kPrincipalNames[13] = {"",     "大寒", "雨水", "春分", "谷雨", "小满", "夏至",
                                             "大暑", "处暑", "秋分", "霜降", "小雪", "冬至"};

std::string Text(const TermMoment& m) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", m.year, m.month, m.day, m.hour,
                  m.minute, m.second);
    return text;
}

std::string DateText(long long day) {
    return Text(DateOfDayCount(day)).substr(0, 10);
}

void Comment(std::ostringstream& out, const std::string& prefix, const ModelNote& note) {
    for (const auto& line : note.lines)
        out << prefix << line << '\n';
}

// Seconds from the moment to the nearest midnight.
int SecondsFromMidnight(const TermMoment& m) {
    const int seconds = m.hour * 3600 + m.minute * 60 + m.second;
    return std::min(seconds, 86400 - seconds);
}

} // namespace

std::string SolarTermInclude(const std::vector<std::array<TermMoment, 24>>& years, int firstYear,
                             const ModelNote& note) {
    std::ostringstream out;
    out << "// Moments of the 24 solar terms in China Standard Time, " << firstYear << "-"
        << firstYear + static_cast<int>(years.size()) - 1
        << ": for each year 24 records\n"
           "// of month, day, hour, minute, second, from 小寒 (285 degrees) to 冬至 (270 degrees).\n"
           "// Written by tools/solarterms (seldora-solarterms); do not edit by hand.\n";
    Comment(out, "// ", note);
    for (size_t i = 0; i < years.size(); ++i) {
        out << "/* " << firstYear + static_cast<int>(i) << " */";
        for (const auto& t : years[i])
            out << ' ' << t.month << ',' << t.day << ',' << t.hour << ',' << t.minute << ',' << t.second
                << ',';
        out << '\n';
    }
    return out.str();
}

std::string LunarYearInclude(const std::vector<LunarMonth>& months, int firstYear, int lastYear,
                             const ModelNote& note) {
    std::ostringstream out;
    out << "// Lunar years " << firstYear << "-" << lastYear
        << " as {month-length word, leap month}: the months in order (the leap month after\n"
           "// its own) take the word's bits from bit 15 down, a set bit for 30 days, a clear one for 29.\n"
           "// Written by tools/solarterms (seldora-solarterms) from the new moons and principal terms; do "
           "not edit\n"
           "// by hand. The month list behind it is tools/solarterms/lunar-months.tsv.\n";
    Comment(out, "// ", note);
    for (int year = firstYear; year <= lastYear; ++year) {
        unsigned word = 0;
        int bit = 15, leap = 0;
        long long start = -1;
        for (const LunarMonth& m : months) {
            if (m.year != year) continue;
            if (start < 0) start = m.startDay;
            if (m.days == 30) word |= 1u << bit;
            --bit;
            if (m.leap) leap = m.number;
        }
        if (bit != 3 && bit != 2)
            throw std::runtime_error("lunar year " + std::to_string(year) + " is incomplete");
        char line[80];
        std::snprintf(line, sizeof line, "/* %d, from %s */ {0x%04X, %d},\n", year, DateText(start).c_str(),
                      word, leap);
        out << line;
    }
    return out.str();
}

std::string LunarMonthTable(const std::vector<LunarMonth>& months, const ModelNote& note, int closeFromYear,
                            int closeMinutes) {
    std::ostringstream out;
    out << "# Lunar months from the new moons and principal terms (中气), written by tools/solarterms\n"
           "# (seldora-solarterms); do not edit by hand. A month starts on the day of its new moon in China\n"
           "# Standard Time; the month holding 冬至 is month 11; of thirteen months between two such months "
           "the\n"
           "# first without a principal term is the leap month.\n";
    Comment(out, "# ", note);
    out << "# New moons within " << closeMinutes << " minutes of midnight from " << closeFromYear
        << " (a small ephemeris or delta-T difference would move the month's first day):\n";
    for (const LunarMonth& m : months)
        if (m.newMoon.year >= closeFromYear && SecondsFromMidnight(m.newMoon) <= closeMinutes * 60)
            out << "#   " << m.year << " month " << (m.leap ? "leap " : "") << m.number << ": "
                << Text(m.newMoon) << '\n';
    out << "# lunar_year\tmonth\tleap\tstart\tdays\tnew_moon\tprincipal_terms\n";
    for (const LunarMonth& m : months) {
        out << m.year << '\t' << m.number << '\t' << (m.leap ? 1 : 0) << '\t' << DateText(m.startDay) << '\t'
            << m.days << '\t' << Text(m.newMoon) << '\t';
        if (m.principalTerms.empty()) out << '-';
        for (size_t i = 0; i < m.principalTerms.size(); ++i)
            out << (i ? ", " : "") << kPrincipalNames[m.principalTerms[i].number / 2] << ' '
                << Text(m.principalTerms[i].moment);
        out << '\n';
    }
    return out.str();
}

void WriteTextFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

} // namespace seldora::solarterms
