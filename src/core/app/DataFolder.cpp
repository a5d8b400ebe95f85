#include "core/app/DataFolder.h"

#include "core/app/Files.h"
#include "core/app/IniFile.h"
#include "core/text/PackedBlob.h"

#include <cstdlib>
#include <fstream>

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

bool ApplyResetMarker(const fs::path& programDir, const std::vector<fs::path>& roots) {
    std::error_code ec;
    const fs::path marker = programDir / kResetMarkerName;
    if (!fs::exists(marker, ec)) return false;
    fs::remove(marker, ec);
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

bool EnsureDataFiles(const fs::path& dataDir, std::string_view databaseImage, std::string_view surnameIndexPage) {
    std::error_code ec;
    bool databaseWritten = false;
    const fs::path database = dataDir / kDatabaseFileName;
    if (!fs::exists(database, ec)) {
        RemoveDatabaseFiles(database);
        WriteFileAtomically(database, UnpackBlob(databaseImage));
        databaseWritten = true;
    }
    const fs::path page = dataDir / kSurnameIndexFileName;
    if (!fs::exists(page, ec)) WriteFileAtomically(page, surnameIndexPage);
    return databaseWritten;
}

StartupOutcome PrepareDataFolder(const StartupInputs& inputs) {
    StartupOutcome outcome;
    outcome.resetDone = ApplyResetMarker(inputs.programDir, inputs.roots);
    outcome.dataDir = ChooseDataDir(inputs.roots);
    if (outcome.dataDir.empty()) return outcome;
    std::error_code ec;
    outcome.hasSettingsFile = fs::exists(outcome.dataDir / kSettingsFileName, ec);
    ApplyInitialDataKey(outcome.dataDir);
    outcome.databaseReplaced = EnsureDataFiles(outcome.dataDir, inputs.databaseImage, inputs.surnameIndexPage);
    return outcome;
}

bool WriteResetMarker(const fs::path& programDir) {
    std::ofstream out(programDir / kResetMarkerName, std::ios::binary | std::ios::trunc);
    return static_cast<bool>(out);
}

} // namespace seldora
