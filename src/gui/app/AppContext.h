#pragma once
// What the windows and pages share while the program runs: the data folder, the database, the dialogs,
// and the few values that change only at start and on a profile save.
#include "core/app/BabyProfile.h"
#include "core/app/Dialogs.h"
#include "core/app/ProfileHooks.h"
#include "core/db/NameDatabase.h"
#include "core/divination/Platform.h"
#include "gui/app/WorkerRegistry.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

namespace seldora::gui {

struct AppContext {
    std::filesystem::path dataDir;
    NameDatabase* database = nullptr; // never null once the window exists; may be closed
    Dialogs* dialogs = nullptr;
    // The system clock and shutdown: the real ones only on a normal start, a recording stand-in otherwise.
    Platform* platform = nullptr;
    std::filesystem::path resetMarkerDir; // where the reset marker "run.ini" goes
    ProfileHooks hooks;               // character elements and the favourable element of a birth moment

    std::string currentSurname; // set at start and on every successful profile save
    std::string favourableText; // favourable element of the saved birth moment, spaces removed

    // The live profile as the baby page's controls hold it now (edits count before a save).
    std::function<BabyProfile()> currentProfile;

    // WorkerStopFlag: set means the long loops outside a generation run end before their next item.
    std::atomic<bool> workerStop{false};

    // The origin text of the current surname, written by a background lookup at start.
    std::string surnameOrigin() const {
        std::lock_guard guard(m_originLock);
        return m_surnameOrigin;
    }
    void setSurnameOrigin(std::string text) {
        std::lock_guard guard(m_originLock);
        ++m_originTicket;
        m_surnameOrigin = std::move(text);
    }
    // A lookup takes a ticket when it is asked for and delivers with it; only the latest ticket's answer
    // is kept, so a slow start-up lookup never overwrites the origin of a surname saved after it.
    unsigned beginOriginLookup() {
        std::lock_guard guard(m_originLock);
        return ++m_originTicket;
    }
    void deliverSurnameOrigin(unsigned ticket, std::string text) {
        std::lock_guard guard(m_originLock);
        if (ticket == m_originTicket) m_surnameOrigin = std::move(text);
    }

private:
    mutable std::mutex m_originLock;
    std::string m_surnameOrigin;
    unsigned m_originTicket = 0;

public:
    // Every background worker, stopped and joined at shutdown before the database closes. Declared last
    // so that even without an explicit shutdown the workers end before the state they write goes.
    WorkerRegistry workers;
};

} // namespace seldora::gui
