#pragma once
#include "core/app/BabyProfile.h"

#include <string>

namespace seldora {

// The favourable-element text of the profile's birth moment (year, month, day, hour and minute),
// spaces removed.
std::string FavourableElementOfBirth(const BabyProfile& profile);

} // namespace seldora
