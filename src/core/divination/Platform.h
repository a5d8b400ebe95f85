#pragma once
// What the lunar clock tool asks of the computer: the local time, a new system time, a forced shutdown.
// SystemPlatform acts on this computer; RecordingPlatform only notes what it was asked, so development,
// test and portable runs can press every button without touching the machine.
#include "core/calendar/DateTime.h"

#include <string>

namespace seldora {

// The answer of a system call: ok, or why not in words for the user.
struct PlatformResult {
    bool ok = true;
    std::string error;
};

class Platform {
public:
    virtual ~Platform() = default;
    // The local civil time to the second.
    virtual DateTime now() const = 0;
    // Sets the system clock to a local civil time.
    virtual PlatformResult setClock(const DateTime& when) = 0;
    // Powers the computer off at once, without asking running programs.
    virtual PlatformResult shutdown() = 0;
};

// Whether a run of the desktop program may act on this computer: only a normal start does. A start with
// a data root, on the offscreen (test) display or under a CI runner gets the recording platform.
bool UsesSystemPlatform(bool dataRootGiven, const char* qtPlatformName, const char* ciVariable);

} // namespace seldora
