#include "core/calendar/FavourableElement.h"

#include "core/calendar/BirthMoment.h"
#include "core/calendar/ElementProfile.h"
#include "core/text/Utf8.h"

namespace seldora {

std::string FavourableElementOfBirth(const BabyProfile& profile) {
    const BirthTime time = BirthTimeOf(profile);
    return RemoveSpaces(ComputeElementProfile(time.standard, time.local).favourable);
}

} // namespace seldora
