#pragma once
// A platform that changes nothing: it records every clock change and shutdown it is asked for and reports
// success. Its clock is the computer's local time moved by the last clock change, or, for tests, a fixed
// moment that only `advance` moves.
#include "core/divination/Platform.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace seldora {

class RecordingPlatform : public Platform {
public:
    RecordingPlatform() = default;
    // A clock that stands at `start` until advanced or set.
    explicit RecordingPlatform(const DateTime& start);

    DateTime now() const override;
    PlatformResult setClock(const DateTime& when) override;
    PlatformResult shutdown() override;

    void advance(std::int64_t seconds);

    std::vector<DateTime> clockChanges;
    int shutdowns = 0;

private:
    std::int64_t systemSeconds() const;

    std::optional<std::int64_t> m_fixed; // seconds of the standing clock
    std::int64_t m_offset = 0;           // added to the computer's time otherwise
};

} // namespace seldora
