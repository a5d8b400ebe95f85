#include "core/calendar/FavourableElement.h"

#include "core/calendar/BirthMoment.h"
#include "core/calendar/ElementProfile.h"
#include "core/text/Utf8.h"

namespace seldora {

std::string FavourableElementOfBirth(const BabyProfile& profile) {
    return RemoveSpaces(ComputeElementProfile(BirthMoment(profile)).favourable);
}

} // namespace seldora
