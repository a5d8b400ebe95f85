#pragma once
// The seven naming modes and the fixed parameters of the three that draw from pools.
#include <array>
#include <string>

namespace seldora {

enum class GenerationMode { Classic, HighScore, Combination, Poetry, Star, EnglishNames, Nicknames };

// The mode text stored in 生成名字.模式: "经典", "高分", "组合", "诗词", "明星"; "" for the last two.
std::string ModeText(GenerationMode mode);

struct RunParameters {
    int attempts = 0;
    std::array<const char*, 3> notes{"", "", ""}; // the three note labels of the progress panel
};

// Classic 5000 attempts, high score and star 2000; other modes have no pool run (0 attempts).
RunParameters RunParametersOf(GenerationMode mode);

// The score a candidate must exceed: 0, or for high score 89 — 80 for two-character names or a fixed character.
int ScoreThreshold(GenerationMode mode, const std::string& nameLength, bool fixedEnabled);

} // namespace seldora
