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

// The roots tried in order: $XDG_DATA_HOME (default ~/.local/share), then the system temporary folder.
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
    bool resetDone = false;
    bool databaseReplaced = false; // written from the stored image this start
    std::filesystem::path databaseMovedAside; // where a file that was no database went; empty when none
    bool hasSettingsFile = false;
};

// Where the reset marker goes: the program folder when this user may write into it. A program installed
// in a system folder (/usr/bin) serves every user, so each keeps the marker in a folder of their own,
// $XDG_CONFIG_HOME/seldora (default ~/.config/seldora), and a reset wipes only that user's data.
std::filesystem::path ResetMarkerDir(const std::filesystem::path& programDir, bool programDirWritable);
std::filesystem::path ResetMarkerDir(const std::filesystem::path& programDir);

// If the reset marker exists in `markerDir`: deletes it, then every root's seldora folder. A marker that
// cannot be deleted wipes nothing, or every later start would wipe the data again.
bool ApplyResetMarker(const std::filesystem::path& markerDir, const std::vector<std::filesystem::path>& roots);

// Creates "<root>/seldora/data/" in the first root where the probe file can be written; later roots are
// only tried when an earlier one fails. Returns the data folder, or an empty path when none works.
std::filesystem::path ChooseDataDir(const std::vector<std::filesystem::path>& roots);

// When the settings file says "初始数据=是": deletes the database and clears the key. Returns whether it did.
bool ApplyInitialDataKey(const std::filesystem::path& dataDir);

// Writes "初始数据=是" into the settings file, every other line kept; the next start replaces the database.
// A settings file that exists but cannot be read is left alone rather than replaced by one holding only
// this key. Returns whether the key is written.
bool RequestInitialData(const std::filesystem::path& dataDir);

struct DataFilesOutcome {
    bool databaseWritten = false; // an image that cannot be unpacked still leaves an empty file
    std::filesystem::path movedAside;
};

// Writes the database and the surname index page when they are missing. An empty database file counts as
// missing; a file that is no database is renamed with the time in its name (never deleted: it may be the
// user's only copy of something) and a fresh one written.
DataFilesOutcome EnsureDataFiles(const std::filesystem::path& dataDir, std::string_view databaseImage,
                                 std::string_view surnameIndexPage);

// Whether the file starts like a database file of ours (the SQLite header).
bool LooksLikeDatabase(const std::filesystem::path& file);

// The message that tells where a file that was no database went.
std::string DatabaseMovedMessage(const std::filesystem::path& movedTo);

// The whole sequence above, in order.
StartupOutcome PrepareDataFolder(const StartupInputs& inputs);

// Writes an empty reset marker into `markerDir` (created when missing); the next start wipes the data folders.
bool WriteResetMarker(const std::filesystem::path& markerDir);

} // namespace seldora
