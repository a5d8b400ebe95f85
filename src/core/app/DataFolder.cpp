#include "core/app/DataFolder.h"

#include "core/app/Files.h"
#include "core/app/IniFile.h"
#include "core/text/PackedBlob.h"

#include <cstdlib>
#include <ctime>
#include <fstream>

#include <unistd.h>

namespace seldora {

namespace fs = std::filesystem;

std::vector<fs::path> DefaultDataRoots() {
    std::vector<fs::path> roots;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) {
        roots.emplace_back(xdg);
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        roots.push_back(fs::path(home) / ".local" / "share");
    }
    std::error_code ec;
    fs::path temp = fs::temp_directory_path(ec);
    roots.push_back(ec ? fs::path("/tmp") : temp);
    return roots;
}

fs::path SeldoraFolder(const fs::path& root) { return root / "seldora"; }
fs::path DataDirOf(const fs::path& root) { return root / "seldora" / "data"; }

fs::path ResetMarkerDir(const fs::path& programDir, bool programDirWritable) {
    if (programDirWritable) return programDir;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "seldora";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".config" / "seldora";
    return programDir;
}

fs::path ResetMarkerDir(const fs::path& programDir) {
    return ResetMarkerDir(programDir, ::access(programDir.c_str(), W_OK) == 0);
}

bool ApplyResetMarker(const fs::path& markerDir, const std::vector<fs::path>& roots) {
    std::error_code ec;
    const fs::path marker = markerDir / kResetMarkerName;
    if (!fs::exists(marker, ec)) return false;
    if (!fs::remove(marker, ec) || ec) return false;
    for (const auto& root : roots) RemoveTreeConfined(SeldoraFolder(root), root);
    return true;
}

fs::path ChooseDataDir(const std::vector<fs::path>& roots) {
    for (const auto& root : roots) {
        std::error_code ec;
        const fs::path dir = DataDirOf(root);
        fs::create_directories(dir, ec);
        std::ofstream probe(dir / kProbeFileName, std::ios::binary | std::ios::trunc);
        if (probe && probe.flush()) return dir;
    }
    return {};
}

namespace {

// The database keeps a write-ahead log beside itself; a log left from an old file must never be replayed
// into a fresh one, so the three go together.
void RemoveDatabaseFiles(const fs::path& database) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(database.string() + suffix, ec);
}

} // namespace

bool ApplyInitialDataKey(const fs::path& dataDir) {
    IniFile ini;
    const fs::path settings = dataDir / kSettingsFileName;
    if (!ini.load(settings) || ini.value(kProfileSection, kInitialDataKey) != "是") return false;
    RemoveDatabaseFiles(dataDir / kDatabaseFileName);
    ini.setValue(kProfileSection, kInitialDataKey, "");
    ini.save(settings);
    return true;
}

bool RequestInitialData(const fs::path& dataDir) {
    if (dataDir.empty()) return false;
    const fs::path settings = dataDir / kSettingsFileName;
    std::error_code ec;
    IniFile ini;
    if (!ini.load(settings) && (fs::exists(settings, ec) || ec)) return false;
    ini.setValue(kProfileSection, kInitialDataKey, "是");
    return ini.save(settings);
}

bool LooksLikeDatabase(const fs::path& file) {
    static constexpr std::string_view kHeader{"SQLite format 3\0", 16};
    std::ifstream in(file, std::ios::binary);
    char head[16] = {};
    return in.read(head, sizeof head) && std::string_view(head, sizeof head) == kHeader;
}

std::string DatabaseMovedMessage(const fs::path& movedTo) {
    return "数据库文件已损坏，已重建；原文件已移到 " + movedTo.string();
}

namespace {

// "<database>.YYYYMMDD-HHMMSS.bad", with a counter when that name is taken.
fs::path AsideName(const fs::path& database) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::error_code ec;
    for (int n = 0;; ++n) {
        fs::path candidate = database;
        candidate += "." + std::string(stamp) + (n ? "-" + std::to_string(n) : "") + ".bad";
        if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
    }
}

// Renames the file and the log beside it; returns the new name of the file, or empty when it stays.
fs::path MoveDatabaseAside(const fs::path& database) {
    const fs::path aside = AsideName(database);
    std::error_code ec;
    fs::rename(database, aside, ec);
    if (ec) return {};
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path log = database.string() + suffix;
        if (fs::exists(log, ec)) fs::rename(log, aside.string() + suffix, ec);
    }
    return aside;
}

} // namespace

DataFilesOutcome EnsureDataFiles(const fs::path& dataDir, std::string_view databaseImage,
                                 std::string_view surnameIndexPage) {
    std::error_code ec;
    DataFilesOutcome outcome;
    const fs::path database = dataDir / kDatabaseFileName;
    // An empty file is what a failed first start leaves; unless a log beside it holds pages, nothing is lost
    // by writing it again.
    const fs::path log = database.string() + "-wal";
    const bool emptyLog = !fs::exists(log, ec) || fs::file_size(log, ec) == 0;
    const bool emptyFile = fs::is_regular_file(database, ec) && fs::file_size(database, ec) == 0 && emptyLog;
    bool missing = !fs::exists(database, ec) || emptyFile;
    if (!missing && fs::is_regular_file(database, ec) && !LooksLikeDatabase(database)) {
        outcome.movedAside = MoveDatabaseAside(database);
        missing = !outcome.movedAside.empty();
    }
    if (missing) {
        RemoveDatabaseFiles(database);
        WriteFileAtomically(database, UnpackBlob(databaseImage));
        outcome.databaseWritten = true;
    }
    const fs::path page = dataDir / kSurnameIndexFileName;
    if (!fs::exists(page, ec)) WriteFileAtomically(page, surnameIndexPage);
    return outcome;
}

StartupOutcome PrepareDataFolder(const StartupInputs& inputs) {
    StartupOutcome outcome;
    outcome.resetDone = ApplyResetMarker(inputs.markerDir, inputs.roots);
    outcome.dataDir = ChooseDataDir(inputs.roots);
    if (outcome.dataDir.empty()) return outcome;
    std::error_code ec;
    outcome.hasSettingsFile = fs::exists(outcome.dataDir / kSettingsFileName, ec);
    ApplyInitialDataKey(outcome.dataDir);
    const DataFilesOutcome files = EnsureDataFiles(outcome.dataDir, inputs.databaseImage, inputs.surnameIndexPage);
    outcome.databaseReplaced = files.databaseWritten;
    outcome.databaseMovedAside = files.movedAside;
    return outcome;
}

bool WriteResetMarker(const fs::path& markerDir) {
    std::error_code ec;
    fs::create_directories(markerDir, ec);
    std::ofstream out(markerDir / kResetMarkerName, std::ios::binary | std::ios::trunc);
    return static_cast<bool>(out);
}

} // namespace seldora
