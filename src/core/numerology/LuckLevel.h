#pragma once
// The verdict that tradition gives each of the numbers 1 to 81.
#include <cstdint>
#include <string_view>

namespace seldora {

enum class LuckLevel : uint8_t {
    None,      // 0, negative, above 81, or an empty grid
    Great,     // 大吉
    Good,      // 吉
    Half,      // 半吉
    Bad,       // 凶
    VeryBad,   // 大凶
};

// The verdict of a number; numbers above 81 are not folded back into the range.
LuckLevel LuckLevelOf(int number);

// "大吉", "吉", "半吉", "凶", "大凶", or "" for None.
std::string_view LuckLevelText(LuckLevel level);

// The verdict of a text as the tables write it; None for anything else.
LuckLevel LuckLevelFromText(std::string_view text);

} // namespace seldora
