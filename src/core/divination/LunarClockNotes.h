#pragma once
// The fixed texts of the lunar clock tool: the two calendar explanations and the list of time zones.
#include <string>
#include <vector>

namespace seldora {

// A few paragraphs on the history of the Chinese lunisolar calendar.
const std::string& LunarCalendarNote();
// A few paragraphs on the history of the Gregorian calendar.
const std::string& GregorianCalendarNote();
// The time zones offered on the time page, Beijing first.
const std::vector<std::string>& TimeZoneNames();

} // namespace seldora
