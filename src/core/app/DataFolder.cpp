#include "core/app/DataFolder.h"

#include "core/app/DatabaseRepair.h"
#include "core/app/Files.h"
#include "core/app/IniFile.h"
#include "core/text/PackedBlob.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include <sys/stat.h>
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
    if (ec) temp = "/tmp";
    roots.push_back(temp / ("seldora-" + std::to_string(::geteuid())));
    return roots;
}

fs::path SeldoraFolder(const fs::path& root) { return root / "seldora"; }
fs::path DataDirOf(const fs::path& root) { return root / "seldora" / "data"; }

bool IsSystemFolder(const fs::path& folder) {
    static const char* const kSystem[] = {"/usr", "/opt", "/bin", "/sbin", "/lib", "/lib32", "/lib64",
                                          "/etc", "/boot", "/snap"};
    const fs::path normal = folder.lexically_normal();
    for (const char* top : kSystem) {
        const fs::path system(top);
        auto [end, at] = std::mismatch(system.begin(), system.end(), normal.begin(), normal.end());
        if (end == system.end()) return true;
    }
    return false;
}

bool OwnedByCurrentUser(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && info.st_uid == ::geteuid();
}

fs::path ResetMarkerDir(const fs::path& programDir, bool programDirOwn) {
    // Root may write anywhere: being able to write into /usr/bin does not make it the user's folder.
    if (programDirOwn && !IsSystemFolder(programDir)) return programDir;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "seldora";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".config" / "seldora";
    return {};
}

fs::path ResetMarkerDir(const fs::path& programDir) {
    return ResetMarkerDir(programDir, ::access(programDir.c_str(), W_OK) == 0 && OwnedByCurrentUser(programDir));
}

bool ApplyResetMarker(const fs::path& markerDir, const std::vector<fs::path>& roots) {
    if (markerDir.empty()) return false;
    std::error_code ec;
    const fs::path marker = markerDir / kResetMarkerName;
    if (!fs::exists(marker, ec)) return false;
    if (!fs::remove(marker, ec) || ec) return false;
    for (const auto& root : roots)
        if (OwnedByCurrentUser(SeldoraFolder(root))) RemoveTreeConfined(SeldoraFolder(root), root);
    return true;
}

fs::path ChooseDataDir(const std::vector<fs::path>& roots, std::vector<std::string>* failures) {
    for (const auto& root : roots) {
        std::error_code ec;
        const fs::path dir = DataDirOf(root);
        fs::create_directories(dir, ec);
        std::string why;
        if (!ec && !OwnedByCurrentUser(SeldoraFolder(root))) {
            why = "文件夹属于其他用户";
        } else {
            // The probe proves that files can be written there, not only that the folder exists.
            std::error_code written;
            if (WriteFileAtomically(dir / kProbeFileName, "", &written)) return dir;
            why = FileErrorText(ec ? ec : written);
        }
        if (failures) failures->push_back(dir.string() + "（" + why + "）");
    }
    return {};
}

void RemoveDatabaseFiles(const fs::path& database) {
    // The database keeps a write-ahead log beside itself; a log left from an old file must never be
    // replayed into a fresh one, so the three go together.
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(database.string() + suffix, ec);
}

bool ApplyInitialDataKey(const fs::path& dataDir) {
    IniFile ini;
    const fs::path settings = dataDir / kSettingsFileName;
    if (!ini.load(settings) || ini.value(kProfileSection, kInitialDataKey) != "是") return false;
    RemoveDatabaseFiles(dataDir / kDatabaseFileName);
    ini.setValue(kProfileSection, kInitialDataKey, "");
    ini.save(settings);
    return true;
}

bool RequestInitialData(const fs::path& dataDir, std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (dataDir.empty()) return fail("没有可用的数据文件夹");
    const fs::path settings = dataDir / kSettingsFileName;
    std::error_code ec;
    IniFile ini;
    if (!ini.load(settings) && (fs::exists(settings, ec) || ec)) return fail("设置文件无法读出");
    ini.setValue(kProfileSection, kInitialDataKey, "是");
    if (!ini.save(settings, &ec)) return fail(FileErrorText(ec));
    return true;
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

} // namespace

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
    if (!missing && fs::is_regular_file(database, ec) && DatabaseFileTruncated(database)) {
        const DatabaseRepairOutcome repaired = RepairDatabase(database, databaseImage);
        outcome.repair = RepairMessage(repaired);
        outcome.writeError = repaired.error;
        outcome.databaseWritten = repaired.error.empty();
    }
    if (missing) {
        RemoveDatabaseFiles(database);
        std::error_code written;
        if (!WriteFileAtomically(database, UnpackBlob(databaseImage), &written))
            outcome.writeError = DatabaseWriteProblem(database, written);
        outcome.databaseWritten = true;
    }
    const fs::path page = dataDir / kSurnameIndexFileName;
    if (!fs::exists(page, ec)) WriteFileAtomically(page, surnameIndexPage);
    return outcome;
}

StartupOutcome PrepareDataFolder(const StartupInputs& inputs) {
    StartupOutcome outcome;
    outcome.resetDone = ApplyResetMarker(inputs.markerDir, inputs.roots);
    std::vector<std::string> failures;
    outcome.dataDir = ChooseDataDir(inputs.roots, &failures);
    std::string tried;
    for (const std::string& line : failures) tried += (tried.empty() ? "" : "；") + line;
    if (outcome.dataDir.empty()) {
        outcome.dataDirProblem = "无法建立数据文件夹：" + tried +
                                 "。宝宝信息和名字都不能保存。请检查这些文件夹的权限和磁盘空间，"
                                 "或用 --data-root 指定一个可写的文件夹，然后重新启动本软件。";
        return outcome;
    }
    if (!failures.empty()) {
        outcome.dataDirProblem = "无法建立数据文件夹：" + tried + "。数据暂时保存在 " + outcome.dataDir.string() +
                                 "，这是临时文件夹，重新开机后可能被清空。请检查上面文件夹的权限和磁盘空间后"
                                 "重新启动本软件。";
    }
    RemoveStaleTempFiles(outcome.dataDir);
    std::error_code ec;
    outcome.hasSettingsFile = fs::exists(outcome.dataDir / kSettingsFileName, ec);
    ApplyInitialDataKey(outcome.dataDir);
    const DataFilesOutcome files = EnsureDataFiles(outcome.dataDir, inputs.databaseImage, inputs.surnameIndexPage);
    outcome.databaseReplaced = files.databaseWritten;
    outcome.databaseMovedAside = files.movedAside;
    outcome.databaseProblem = files.writeError;
    outcome.databaseRepair = files.repair;
    return outcome;
}

bool WriteResetMarker(const fs::path& markerDir, std::string* error) {
    if (markerDir.empty() || IsSystemFolder(markerDir)) {
        if (error) *error = "没有属于当前用户的文件夹可以存放 " + std::string(kResetMarkerName);
        return false;
    }
    std::error_code ec;
    fs::create_directories(markerDir, ec);
    if (WriteFileAtomically(markerDir / kResetMarkerName, "", &ec)) return true;
    if (error) *error = FileErrorText(ec);
    return false;
}

} // namespace seldora
