#include "core/divination/RecordingPlatform.h"

#include "core/divination/SystemPlatform.h"

namespace seldora {

RecordingPlatform::RecordingPlatform(const DateTime& start) : m_fixed(SecondsOf(start)) {}

std::int64_t RecordingPlatform::systemSeconds() const { return SecondsOf(SystemPlatform().now()); }

DateTime RecordingPlatform::now() const {
    return DateTimeOfSeconds(m_fixed ? *m_fixed : systemSeconds() + m_offset);
}

PlatformResult RecordingPlatform::setClock(const DateTime& when) {
    clockChanges.push_back(when);
    if (m_fixed) {
        m_fixed = SecondsOf(when);
    } else {
        m_offset = SecondsOf(when) - systemSeconds();
    }
    return {};
}

PlatformResult RecordingPlatform::shutdown() {
    ++shutdowns;
    return {};
}

void RecordingPlatform::advance(std::int64_t seconds) {
    if (m_fixed) {
        *m_fixed += seconds;
    } else {
        m_offset += seconds;
    }
}

} // namespace seldora
