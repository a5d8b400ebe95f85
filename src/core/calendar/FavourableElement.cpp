#include "core/calendar/FavourableElement.h"

namespace seldora {

// Filled by the five-element analysis of the birth chart.
std::string FavourableElementOfBirth(const BabyProfile&) { return {}; }

} // namespace seldora
