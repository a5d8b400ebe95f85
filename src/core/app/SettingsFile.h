#pragma once
// The baby profile in "seldora.ini", section "个人信息", written key by key in a fixed order.
#include "core/app/BabyProfile.h"

#include <filesystem>
#include <optional>

namespace seldora {

// The stored values as texts, exactly as they stand in the file (missing keys read as "").
struct StoredProfile {
    std::string surname, nameLength, gender, year, month, day, hour, minute;
    std::string fixedEnabled, fixedPosition, fixedCharacter;
    std::array<std::string, 5> elements;
    std::string matchFavourable, rule23;
    std::string birthLongitude, solarTime, birthProvince, birthCity;
};

// nullopt when the file does not exist or cannot be read.
std::optional<StoredProfile> ReadStoredProfile(const std::filesystem::path& settingsFile);

// The message for a settings file that exists but cannot be read (a folder of that name, no permission,
// a read error), naming the file; "" when it is readable or missing.
std::string SettingsFileProblem(const std::filesystem::path& settingsFile);

// Applies stored texts onto a profile the way the baby page does: a name length or position that is not
// one of the combo's items leaves the current value; switches are on exactly when the text is "是";
// gender is boy exactly when "男". The element locks are left alone.
void ApplyStoredProfile(const StoredProfile& stored, BabyProfile& profile);

// Writes every profile key in order (not "初始数据"), keeping every other line already in the file. A file
// that exists but cannot be read is left alone (false): writing it anew would lose those lines. On failure
// `error` (when given) says why, in words for the user.
bool WriteProfile(const std::filesystem::path& settingsFile, const BabyProfile& profile,
                  std::string* error = nullptr);

} // namespace seldora
