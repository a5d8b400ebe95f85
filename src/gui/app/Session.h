#pragma once
// One run of the desktop program: the data folder, the stored profile, the database and the shared state,
// from start-up until every worker has stopped and the database is closed.
#include "core/app/DataFolder.h"
#include "core/app/SettingsFile.h"
#include "core/db/NameDatabase.h"
#include "gui/app/AppContext.h"

#include <QStringList>
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace seldora::gui {

class MainWindow;

struct SessionArguments {
    std::optional<std::filesystem::path> dataRoot; // --data-root DIR: the only root tried
};

// The program's own options (Qt has taken its own by then; argument 0 is the program). nullopt with a
// message in `error` for an unknown option or a missing value.
std::optional<SessionArguments> ParseSessionArguments(const QStringList& arguments, QString& error);

class Session {
public:
    // The start-up steps that need no window: reset marker, data folder, first-start files, the stored
    // profile and the database. `dialogs` must outlive the session.
    Session(const SessionArguments& arguments, std::filesystem::path resetMarkerDir, Dialogs& dialogs);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    AppContext& context() { return m_context; }
    const StartupOutcome& outcome() const { return m_outcome; }
    const std::optional<StoredProfile>& storedProfile() const { return m_stored; }
    bool databaseOpen() const { return m_database.isOpen(); }
    // Whether this run acts on the computer's clock and power (a normal start only).
    bool usesSystemPlatform() const;
    // What went wrong at start, for status-bar part 1; empty when the data folder and database are fine.
    const std::string& startupProblem() const { return m_problem; }

    // Brings a freshly built window up to date: the stored profile into page 1 and the other pages, the
    // favourable element of the loaded birth moment, the start-up status texts, the current surname and
    // the background lookup of its origin. Once the event loop runs: the start-up problems in a message box
    // and the check of the database's pages.
    void attach(MainWindow& window);

    // Asks every worker to stop and waits for them, then closes the database. Safe to call twice.
    void shutdown();

private:
    // Checks the database's pages on a worker and watches every statement for a damaged file; either
    // finding leads to repairDatabase once.
    void watchDatabase(MainWindow& window);
    // Sets the damaged file aside, writes a fresh one with the user's readable rows, and says so.
    void repairDatabase(MainWindow& window);

    static constexpr int kDatabaseWatchMilliseconds = 500;
    NameDatabase m_database;
    std::atomic<bool> m_checkFailed{false};
    std::unique_ptr<Platform> m_platform;
    AppContext m_context;
    StartupOutcome m_outcome;
    std::optional<StoredProfile> m_stored;
    std::string m_problem;
};

// Parses nothing and touches no screen: the session of `arguments`, its reset marker in `resetMarkerDir`.
std::unique_ptr<Session> StartSession(const SessionArguments& arguments, const std::filesystem::path& resetMarkerDir,
                                      Dialogs& dialogs);

} // namespace seldora::gui
