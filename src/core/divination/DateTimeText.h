#pragma once
// The way the lunar clock tool writes date-times in its labels, lists and boxes, and reads them back:
// 2016年2月4日17时46分 — seconds only when not zero, minutes only when either is not zero, the hour only
// when any is not zero, the date alone at midnight; no leading zeros.
#include "core/calendar/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace seldora {

std::string DateTimeText(const DateTime& value);

// The date part alone: 2016年2月4日.
std::string DateText(const DateTime& value);

// Reads a DateTimeText or a numeric form such as "2016-02-04 17:46:00" or "2016/2/4 17:46". Surrounding
// spaces are allowed; nullopt for anything else or a date or time that does not exist (2月30日, 25时).
// The year is limited to 100..9999, so a result always lies in 0100-01-01 … 9999-12-31.
std::optional<DateTime> ParseDateTime(std::string_view text);

// "星期日" … "星期六".
const char* WeekdayName(const DateTime& value);
// 0 for Sunday … 6 for Saturday.
int WeekdayOf(const DateTime& value);

} // namespace seldora
