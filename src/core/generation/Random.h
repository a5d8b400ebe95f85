#pragma once
// The one random source of a generation run: uniform integers in a closed range, seedable for tests.
#include <cstdint>
#include <random>

namespace seldora {

class Random {
public:
    explicit Random(uint64_t seed) : m_engine(seed) {}
    // A seed from the clock and the system's entropy.
    static uint64_t ClockSeed();

    // Uniform in [low, high].
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_engine); }

private:
    std::mt19937_64 m_engine;
};

} // namespace seldora
