#pragma once
// China's summer time of 1986–1991: clocks ran one hour ahead of Beijing standard time from 02:00 on the
// start day (the clock jumped to 03:00) to 02:00 summer time on the end day (back to 01:00). Birth times of
// those summers were written by the summer clock; the calendar reads standard time.
#include "core/calendar/DateTime.h"

#include <array>
#include <string>

namespace seldora {

// One summer: the start and end days; the change is at 02:00 of the clock then running.
struct SummerTimePeriod {
    int year, startMonth, startDay, endMonth, endDay;
};

inline constexpr std::array<SummerTimePeriod, 6> kChinaSummerTime = {{
    {1986, 5, 4, 9, 14},
    {1987, 4, 12, 9, 13},
    {1988, 4, 17, 9, 11},
    {1989, 4, 16, 9, 17},
    {1990, 4, 15, 9, 16},
    {1991, 4, 14, 9, 15},
}};

struct SummerTimeReading {
    DateTime standard;   // the clock time read back to Beijing standard time
    bool summer = false; // the clock showed summer time
    std::string note;    // for the page: what was taken off, or how an hour seen twice was read
    std::string problem; // a clock time that never existed; "" otherwise
};

// A clock time as written at a birth in China. Outside the summers it is standard time already. The
// hour skipped on a start day (02:00–02:59) is refused; the hour seen twice on an end day (01:00–01:59)
// is read as summer time.
SummerTimeReading ReadChinaClock(const DateTime& clock);

} // namespace seldora
