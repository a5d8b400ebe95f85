#pragma once
// The data folder: which root holds "<root>/seldora/data/", the reset marker and the first-start files.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace seldora {

inline constexpr const char* kSettingsFileName = "seldora.ini";
inline constexpr const char* kDatabaseFileName = "newdata.dll";
inline constexpr const char* kSurnameIndexFileName = "姓氏起源.htm";
inline constexpr const char* kProbeFileName = "1.txt";
inline constexpr const char* kResetMarkerName = "run.ini";
inline constexpr const char* kProfileSection = "个人信息";
inline constexpr const char* kInitialDataKey = "初始数据";

// The roots tried in order: $XDG_DATA_HOME (default ~/.local/share), then a folder of this user's own in
// the system temporary folder ("/tmp/seldora-<uid>"), never one shared with other users.
std::vector<std::filesystem::path> DefaultDataRoots();

// "<root>/seldora/" and "<root>/seldora/data/".
std::filesystem::path SeldoraFolder(const std::filesystem::path& root);
std::filesystem::path DataDirOf(const std::filesystem::path& root);

// What the start-up needs from outside: the roots, the folder of the reset marker and the stored files
// that the first start writes out.
struct StartupInputs {
    std::vector<std::filesystem::path> roots;
    std::filesystem::path markerDir;
    std::string_view databaseImage; // a PackedBlob
    std::string_view surnameIndexPage;
};

struct StartupOutcome {
    std::filesystem::path dataDir; // empty when no root could be written
    // When no root could be written: every data folder tried, why, and what to do. When a later root
    // serves because the first failed: that the data are kept in a temporary folder that a restart of
    // the computer may empty, why, and what to do. Empty when the first root serves.
    std::string dataDirProblem;
    std::string databaseProblem; // the fresh database could not be written (a full disk)
    std::string databaseRepair;  // a damaged database was set aside: the rows saved per table and where it went
    bool resetDone = false;
    bool databaseReplaced = false; // written from the stored image this start
    std::filesystem::path databaseMovedAside; // where a file that was no database went; empty when none
    bool hasSettingsFile = false;
};

// Where the reset marker goes: the program folder when it is this user's own (writable, owned by the user
// and not below a system folder such as /usr or /opt). A program installed in a system folder serves every
// user, root included, so each keeps the marker in a folder of their own, $XDG_CONFIG_HOME/seldora (default
// ~/.config/seldora), and a reset wipes only that user's data. Empty when there is no such folder.
std::filesystem::path ResetMarkerDir(const std::filesystem::path& programDir, bool programDirOwn);
std::filesystem::path ResetMarkerDir(const std::filesystem::path& programDir);

// Whether the folder lies below one that belongs to the system (/usr, /opt, /bin, /etc, ...).
bool IsSystemFolder(const std::filesystem::path& folder);

// Whether the file or folder (not followed when a link) belongs to the user running the program.
bool OwnedByCurrentUser(const std::filesystem::path& path);

// If the reset marker exists in `markerDir`: deletes it, then every root's seldora folder that belongs to
// the current user (another user's tree in a shared folder is never touched). A marker that cannot be
// deleted wipes nothing, or every later start would wipe the data again.
bool ApplyResetMarker(const std::filesystem::path& markerDir, const std::vector<std::filesystem::path>& roots);

// Creates "<root>/seldora/data/" in the first root where the probe file can be written; later roots are
// only tried when an earlier one fails; a seldora folder that belongs to another user is passed over.
// Returns the data folder, or an empty path when none works; `failures` (when given) gets one line per
// root that failed: the folder and why.
std::filesystem::path ChooseDataDir(const std::vector<std::filesystem::path>& roots,
                                    std::vector<std::string>* failures = nullptr);

// When the settings file says "初始数据=是": deletes the database and clears the key. Returns whether it did.
bool ApplyInitialDataKey(const std::filesystem::path& dataDir);

// Writes "初始数据=是" into the settings file, every other line kept; the next start replaces the database.
// A settings file that exists but cannot be read is left alone rather than replaced by one holding only
// this key. Returns whether the key is written; when not, `error` (when given) says why.
bool RequestInitialData(const std::filesystem::path& dataDir, std::string* error = nullptr);

struct DataFilesOutcome {
    bool databaseWritten = false; // an image that cannot be unpacked still leaves an empty file
    std::filesystem::path movedAside;
    std::string writeError; // why the fresh database could not be written; empty when it was
    std::string repair;     // the repair of a truncated database, in words; empty when there was none
};

// Writes the database and the surname index page when they are missing. An empty database file counts as
// missing; a file that is no database is renamed with the time in its name (never deleted: it may be the
// user's only copy of something) and a fresh one written. A database shorter than its header says (cut
// off by a crash or a full disk) is repaired: set aside, a fresh one written, the user's rows copied over.
DataFilesOutcome EnsureDataFiles(const std::filesystem::path& dataDir, std::string_view databaseImage,
                                 std::string_view surnameIndexPage);

// Whether the file starts like a database file of ours (the SQLite header).
bool LooksLikeDatabase(const std::filesystem::path& file);

// The message that tells where a file that was no database went.
std::string DatabaseMovedMessage(const std::filesystem::path& movedTo);

// Renames the database and the log beside it to "<database>.YYYYMMDD-HHMMSS.bad"; returns the new name of
// the file, or empty when it stays.
std::filesystem::path MoveDatabaseAside(const std::filesystem::path& database);

// Deletes the database and the log files beside it.
void RemoveDatabaseFiles(const std::filesystem::path& database);

// The whole sequence above, in order.
StartupOutcome PrepareDataFolder(const StartupInputs& inputs);

// Writes an empty reset marker into `markerDir` (created when missing); the next start wipes the data
// folders. False when it is not written (no folder of the user's own, a full disk); `error` says why.
bool WriteResetMarker(const std::filesystem::path& markerDir, std::string* error = nullptr);

} // namespace seldora
