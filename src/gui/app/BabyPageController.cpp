#include "gui/app/BabyPageController.h"

#include "core/app/DataFolder.h"
#include "gui/app/SurnameOriginLookup.h"

namespace seldora::gui {

std::string BabyPageController::surnameEdited(BabyProfile& profile, const std::string& text) const {
    return ApplySurnameElements(profile, text, m_context.hooks.charElement);
}

void BabyPageController::favourableClicked(BabyProfile& profile, bool checked) const {
    MatchFavourableElements(profile, checked ? m_context.favourableText : std::string{});
}

HiddenGroups BabyPageController::groupsRevealedBy(const std::string& keyText) {
    auto has = [&](const char* half, const char* full) {
        return keyText.find(half) != std::string::npos || keyText.find(full) != std::string::npos;
    };
    return {has("8", "８"), has("9", "９")};
}

BabySaveOutcome BabyPageController::save(BabyProfile& profile) {
    BabySaveOutcome outcome;
    const ProfileSaveResult result = SaveProfile(profile, m_context.dataDir, *m_context.dialogs, m_context.hooks);
    // The favourable element is recomputed once the field checks pass; only the element count can still
    // refuse after that, and its refusal names no control.
    const bool recomputed = !result.refusal || result.refusal->focus == ProfileField::None;
    if (recomputed) m_context.favourableText = result.favourableText;
    if (result.refusal) {
        outcome.focus = result.refusal->focus;
        return outcome;
    }
    outcome.accepted = true;
    outcome.written = result.saved;
    outcome.surnameChanged = result.surnameChanged;
    outcome.status = result.saved ? kProfileSavedStatus : result.writeError;
    // The rest of the program goes on with the new profile; the user must know that a restart loses it.
    if (!result.saved)
        m_context.dialogs->message(result.writeError +
                                   (m_context.dataDirProblem.empty() ? "" : "\n\n" + m_context.dataDirProblem));
    m_context.currentSurname = profile.surname;
    RefreshSurnameOrigin(m_context, profile.surname);
    return outcome;
}

} // namespace seldora::gui
