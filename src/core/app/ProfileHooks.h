#pragma once
// What saving and editing the profile needs from the character and calendar knowledge.
#include "core/app/BabyProfile.h"

#include <functional>
#include <string>

namespace seldora {

struct ProfileHooks {
    // Element of one character ("金" … "土"), or "" when it has none.
    std::function<std::string(const std::string& character)> charElement;
    // The favourable-element text of the profile's birth moment (year, month, day, hour and minute).
    std::function<std::string(const BabyProfile& profile)> favourableElement;
};

// The program's own knowledge behind the hooks.
ProfileHooks DefaultProfileHooks();

} // namespace seldora
