#include "core/app/ProfileHooks.h"

#include "core/calendar/FavourableElement.h"
#include "core/chars/CharElement.h"

namespace seldora {

ProfileHooks DefaultProfileHooks() {
    ProfileHooks hooks;
    hooks.charElement = [](const std::string& c) { return CharElement(c); };
    hooks.favourableElement = [](const BabyProfile& p) { return FavourableElementOfBirth(p); };
    return hooks;
}

} // namespace seldora
