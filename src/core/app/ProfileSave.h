#pragma once
// Checking and saving the baby profile, and the live reaction of the element boxes to the surname.
#include "core/app/BabyProfile.h"
#include "core/app/Dialogs.h"
#include "core/app/ProfileHooks.h"

#include <filesystem>
#include <optional>
#include <string>

namespace seldora {

enum class ProfileField { None, Surname, FixedCharacter, NameLength, FixedPosition, BirthDate, BirthPlace };

struct ProfileRefusal {
    std::string message;
    ProfileField focus = ProfileField::None;
};

inline constexpr const char* kSlowGenerationNotice =
    "选择包含五行或是自动匹配喜用神功能后，软件生成名字速度可能会变慢，名字数量可能变少，请知晓！";

// Values the page's lists and boxes cannot hold but a command line can: a name length, position, year,
// month, day, hour or minute that is not one of the items, or a control character (a line break) in a
// text. The first that fails.
std::optional<ProfileRefusal> CheckProfileChoices(const BabyProfile& profile);

// The checks of the surname and the fixed character (when switched on) that every full name depends on:
// one or two Chinese characters that GBK holds, and one such character. Expects spaces already removed.
std::optional<ProfileRefusal> CheckNameCharacters(const BabyProfile& profile);

// The field checks of a save, in order; the first that fails. Expects spaces already removed.
std::optional<ProfileRefusal> CheckProfileFields(const BabyProfile& profile);

// More ticked elements (locked ones included) than characters in the full name.
std::optional<ProfileRefusal> CheckElementCount(const BabyProfile& profile);

// The "自动匹配喜用神" reaction: every unlocked box is cleared, then each element named in the text ticked.
void MatchFavourableElements(BabyProfile& profile, const std::string& favourableText);

// The surname reaction: clears and unlocks the five boxes, then ticks and locks the element of a one-
// character surname or of both characters of a compound one. Other lengths leave the boxes as they are.
// Returns the surname text as the box should show it afterwards.
std::string ApplySurnameElements(BabyProfile& profile, const std::string& surnameText,
                                 const std::function<std::string(const std::string&)>& charElement);

struct ProfileSaveResult {
    bool saved = false;
    // Why the accepted profile was not written, with the settings file and the remedy; empty when saved.
    // With no data folder nothing is written at all (never into the current folder).
    std::string writeError;
    bool surnameChanged = false;            // differs from the surname stored before this save
    std::string favourableText;             // recomputed even when a later check refuses the save
    std::optional<ProfileRefusal> refusal;  // the message already shown
};

// The save: checks the choices, removes spaces, checks the fields, recomputes the favourable element, matches the boxes when asked,
// shows the notice or refusal through `dialogs`, and writes the settings file into `dataDir`.
ProfileSaveResult SaveProfile(BabyProfile& profile, const std::filesystem::path& dataDir, Dialogs& dialogs,
                              const ProfileHooks& hooks);

} // namespace seldora
