#pragma once
// The baby-profile options that profile save and generate share, read into a BabyProfile.
#include "core/app/BabyProfile.h"

#include <string>

namespace seldora::cli {

// --birth "YYYY-MM-DDTHH:MM" into year, month, day, hour and minute.
void ApplyBirth(BabyProfile& profile, const std::string& text);

// --fixed "位置:汉字": switches the fixed character on at that position.
void ApplyFixed(BabyProfile& profile, const std::string& text);

// --elements: ticks the named elements on the boxes the surname does not lock and clears the others;
// a letter that is none of 金木水火土 is refused.
void ApplyElements(BabyProfile& profile, const std::string& text);

class CliContext;

// The profile of a run's options (--surname, --length, --fixed, --elements, --gender, the saved gender when
// --gender is missing), refused where the window's save refuses it, without writing anything.
BabyProfile RunProfileFrom(CliContext& ctx);

// The favourable element of the saved profile's birth chart, spaces removed; of the profile the window starts
// with when none is saved (`saved`, when given, says which).
std::string SavedFavourable(CliContext& ctx, bool* saved = nullptr);

} // namespace seldora::cli
