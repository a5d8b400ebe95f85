#include "core/divination/Platform.h"

#include <string_view>

namespace seldora {

bool UsesSystemPlatform(bool dataRootGiven, const char* qtPlatformName, const char* ciVariable) {
    if (dataRootGiven) return false;
    if (qtPlatformName && std::string_view(qtPlatformName) == "offscreen") return false;
    // Any CI value counts, even "false": a runner that sets the variable at all is not a user's desktop.
    return ciVariable == nullptr;
}

} // namespace seldora
