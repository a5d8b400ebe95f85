#pragma once
// The birth moment of a chart as the page and the command line enter it: year, month, day and hour as
// texts, the minute as a number.
#include "core/calendar/DateTime.h"

#include <string>
#include <string_view>

namespace seldora {

// The years the page offers.
inline constexpr int kZiWeiFirstYear = 1901, kZiWeiLastYear = 2100;

struct ZiWeiBirthReading {
    DateTime birth;      // second 0
    std::string problem; // the message for the user; "" when the moment can be charted
};

// Each text must be a whole number (blanks around it are ignored): the year in the page's range, the
// month 1..12, the day 1..31, the hour 0..23; then the date must exist and the calendar convert it.
ZiWeiBirthReading ReadZiWeiBirth(std::string_view year, std::string_view month, std::string_view day,
                                 std::string_view hour, int minute);
// The same with the minute as typed into the page's minute box: a whole number 0..59.
ZiWeiBirthReading ReadZiWeiBirth(std::string_view year, std::string_view month, std::string_view day,
                                 std::string_view hour, std::string_view minute);

} // namespace seldora
