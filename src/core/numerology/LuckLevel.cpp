#include "core/numerology/LuckLevel.h"

#include <array>

namespace seldora {

namespace {

using enum LuckLevel;

// Index = number. Kept in the program so that a verdict never needs the database.
constexpr std::array<LuckLevel, 82> kVerdicts = {
    None,                                                     // 0
    Great, VeryBad, Great, Bad, Great, Half, Good, Good, Bad, Bad,           // 1-10
    Great, Bad, Great, Bad, Great, Great, Half, Great, Bad, Bad,             // 11-20
    Great, Bad, Great, Great, Great, Half, Half, Bad, Half, Half,            // 21-30
    Great, Great, Great, VeryBad, Great, Bad, Great, Half, Great, Bad,       // 31-40
    Great, Bad, Bad, Bad, Great, Bad, Great, Great, Half, Bad,               // 41-50
    Half, Great, Bad, Bad, Half, Bad, Great, Half, Bad, Bad,                 // 51-60
    Great, Bad, Great, Bad, Great, Bad, Great, Great, Bad, Bad,              // 61-70
    Half, Half, Bad, Bad, Half, Bad, Half, Bad, Bad, Bad,                    // 71-80
    Great,                                                   // 81
};

constexpr std::array<std::string_view, 6> kTexts = {"", "大吉", "吉", "半吉", "凶", "大凶"};

} // namespace

LuckLevel LuckLevelOf(int number) {
    if (number < 0 || number >= static_cast<int>(kVerdicts.size())) return None;
    return kVerdicts[number];
}

std::string_view LuckLevelText(LuckLevel level) { return kTexts[static_cast<size_t>(level)]; }

LuckLevel LuckLevelFromText(std::string_view text) {
    for (size_t i = 1; i < kTexts.size(); ++i)
        if (kTexts[i] == text) return static_cast<LuckLevel>(i);
    return None;
}

} // namespace seldora
