#pragma once
// The birth moment that the bazi computations read from the baby profile.
#include "core/app/BabyProfile.h"
#include "core/calendar/BirthTime.h"
#include "core/calendar/DateTime.h"

#include <string_view>

namespace seldora {

// The profile's birth date at its hour and minute, second 0. Texts are read as integers (leading blanks
// skipped, anything else gives 0); an impossible date such as 02-30 is carried over into the next month.
DateTime BirthMoment(const BabyProfile& profile);

// BirthMoment read in its clocks: summer time taken off, and true solar time at the profile's longitude
// when its tick box is set.
BirthTime BirthTimeOf(const BabyProfile& profile);

// The integer at the start of a text ("01" → 1, " 7" → 7, "x" → 0).
int LeadingInteger(std::string_view text);

} // namespace seldora
