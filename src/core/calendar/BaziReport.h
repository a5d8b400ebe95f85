#pragma once
// The bazi report of the baby page: the chart of the birth moment and the formatted runs of text that the
// rich-text box shows. The window only renders the runs.
#include "core/app/BabyProfile.h"
#include "core/calendar/BirthTime.h"
#include "core/calendar/ChineseCalendar.h"
#include "core/calendar/ElementProfile.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace seldora {

struct BaziChart {
    DateTime birth;               // birth date at the profile's hour and minute, second 0
    BirthTime time;               // that moment in Beijing standard time and at the birthplace
    PillarTexts pillars;          // year, month, day, hour; "" outside the calendar's range
    LunarDate lunar;              // month and day 0 when the date has no lunar date
    std::array<std::string, 4> nayin;
    std::string elementString;    // per pillar "stem element,branch element," e.g. "土,木,火,水,..."
    std::array<int, 5> counts{};  // occurrences of 金 木 水 火 土 in the element string
    std::string missing;          // " 金" for each element that does not occur
    ElementProfile profile;
};

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// One piece of the report: it starts a new paragraph when `newLine` is set, otherwise it continues the
// current one.
struct TextRun {
    std::string text;
    int pointSize = 12;
    Rgb colour;
    bool newLine = false;
    std::string font = "宋体";
    bool bold = false;
};

// The chart of the profile's birth moment. With the 23-hour switch on and the hour text exactly "23" (or,
// where summer time or true solar time moved the clock, a local hour of 23) the lunar date is that of the
// next day; the pillars already count 23:00 to the next day. The lunar date is that of the local day.
BaziChart ComputeBaziChart(const BabyProfile& profile);

// The report's runs for a profile and its chart.
std::vector<TextRun> BaziReportRuns(const BabyProfile& profile, const BaziChart& chart);

// ComputeBaziChart followed by BaziReportRuns.
std::vector<TextRun> BuildBaziReport(const BabyProfile& profile);

// The runs as plain text: a line break before every run that starts a new paragraph, CR LF read as one.
std::string PlainText(const std::vector<TextRun>& runs);

} // namespace seldora
