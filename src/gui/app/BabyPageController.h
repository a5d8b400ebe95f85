#pragma once
// What the baby page does, apart from its widgets: the live reactions of the element boxes, the hidden
// groups, and saving with everything a save changes in the shared state.
#include "core/app/BabyProfile.h"
#include "core/app/ProfileSave.h"
#include "gui/app/AppContext.h"

#include <string>

namespace seldora::gui {

inline constexpr const char* kProfileSavedStatus = "设置宝宝信息已完成，请选择其他操作，为宝宝生成名字！！";
inline constexpr const char* kProfileMissingStatus = "正在设置宝宝相关信....";

struct HiddenGroups {
    bool elements = false; // 分组框23
    bool rule23 = false;   // 分组框24
};

struct BabySaveOutcome {
    bool accepted = false;       // every check passed; the rest of the program now uses the new profile
    bool written = false;        // the settings file holds it
    bool surnameChanged = false; // the lists of the old surname are to be emptied
    ProfileField focus = ProfileField::None; // where the input focus goes after a refusal
    std::string status;          // for status-bar part 1 after an accepted save
};

class BabyPageController {
public:
    explicit BabyPageController(AppContext& context) : m_context(context) {}

    // The surname box changed: clears and unlocks the element boxes, then ticks and locks the elements of
    // the surname's characters. Returns the text the box should show.
    std::string surnameEdited(BabyProfile& profile, const std::string& text) const;

    // "自动匹配喜用神" clicked: ticked, the boxes follow the favourable element; unticked, every box the
    // surname does not lock is cleared.
    void favourableClicked(BabyProfile& profile, bool checked) const;

    // A click on the heading reveals the element group for an 8 in the small box, the 23-hour group for a 9
    // (half- or full-width digits).
    static HiddenGroups groupsRevealedBy(const std::string& keyText);

    // "保存设置": checks and writes the profile (messages through the context's dialogs), keeps the new
    // favourable element even when the element count refuses the save, and on acceptance makes the surname
    // current and looks its origin up on this thread.
    BabySaveOutcome save(BabyProfile& profile);

private:
    AppContext& m_context;
};

} // namespace seldora::gui
