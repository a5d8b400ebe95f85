#pragma once
// The tones of a full name as the lists and the score report show them: digits, 平/仄 and a short verdict.
#include <string>
#include <string_view>
#include <vector>

namespace seldora {

struct NameTones {
    std::vector<int> tones; // one per character, 0 for the neutral tone
    std::string digits;     // "3-2-2"
    std::string pattern;    // "仄平平"
    bool pleasing = false;  // HasPleasingTones
};

// The tones of `fullName`, its leading `surname` read with the surname readings. Empty for a name with
// a character that has no Chinese reading.
NameTones NameTonesOf(std::string_view fullName, std::string_view surname);

// One line for a tooltip: "声调 3-2-2 仄平平"; "" for empty tones.
std::string ToneTip(const NameTones& tones);

// The sentence that judges the tones: rising and falling, or too even.
std::string_view ToneVerdict(const NameTones& tones);

} // namespace seldora
