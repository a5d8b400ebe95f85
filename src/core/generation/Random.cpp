#include "core/generation/Random.h"

#include <chrono>

namespace seldora {

uint64_t Random::ClockSeed() {
    std::random_device device;
    const auto now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return now ^ (static_cast<uint64_t>(device()) << 32) ^ device();
}

} // namespace seldora
