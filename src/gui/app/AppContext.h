#pragma once
// What the windows and pages share while the program runs: the data folder, the database, the dialogs,
// and the few values that change only at start and on a profile save.
#include "core/app/BabyProfile.h"
#include "core/app/Dialogs.h"
#include "core/db/NameDatabase.h"

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

namespace seldora::gui {

struct AppContext {
    std::filesystem::path dataDir;
    NameDatabase* database = nullptr; // never null once the window exists; may be closed
    Dialogs* dialogs = nullptr;

    std::string currentSurname; // set at start and on every successful profile save
    std::string favourableText; // favourable element of the saved birth moment, spaces removed

    // The live profile as the baby page's controls hold it now (edits count before a save).
    std::function<BabyProfile()> currentProfile;

    // The origin text of the current surname, written by a background lookup at start.
    std::string surnameOrigin() const {
        std::lock_guard guard(m_originLock);
        return m_surnameOrigin;
    }
    void setSurnameOrigin(std::string text) {
        std::lock_guard guard(m_originLock);
        m_surnameOrigin = std::move(text);
    }

private:
    mutable std::mutex m_originLock;
    std::string m_surnameOrigin;
};

} // namespace seldora::gui
