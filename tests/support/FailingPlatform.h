#pragma once
// A recording platform whose clock changes and shutdowns all fail, the way they do without the right.
#include "core/divination/RecordingPlatform.h"

#include <string>

namespace seldora::test {

class FailingPlatform : public RecordingPlatform {
public:
    inline static const std::string kError = "Operation not permitted";
    using RecordingPlatform::RecordingPlatform;

    PlatformResult setClock(const DateTime& when) override {
        clockChanges.push_back(when);
        return {false, kError};
    }
    PlatformResult shutdown() override {
        ++shutdowns;
        return {false, kError};
    }
};

} // namespace seldora::test
