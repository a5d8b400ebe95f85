#pragma once
// The platform of a normal start: the real system clock and a real forced power-off.
#include "core/divination/Platform.h"

namespace seldora {

class SystemPlatform : public Platform {
public:
    DateTime now() const override;
    PlatformResult setClock(const DateTime& when) override;
    // Runs `systemctl poweroff --force` (no shell) and waits for its answer.
    PlatformResult shutdown() override;
};

} // namespace seldora
