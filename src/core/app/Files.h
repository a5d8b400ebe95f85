#pragma once
// File helpers shared by the data folder, the settings file and the reports.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <sys/types.h>

namespace seldora {

// Whole file as bytes; nullopt when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// Writes through a temporary file beside the target ("<name>.tmp<pid>-<n>"), flushed to the disk before
// the rename and the folder flushed after it, so a reader or a crash never leaves half a file. On failure
// the old file stays as it was and `error` (when given) says why.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::error_code* error = nullptr);

// The process that wrote a temporary file of WriteFileAtomically, read from its name; nullopt for any
// other name.
std::optional<pid_t> TempFileWriter(const std::filesystem::path& file);

// Deletes the temporary files below `folder` whose writer has ended (a killed write leaves them); a file
// of a process still running is left to it. Returns how many went.
int RemoveStaleTempFiles(const std::filesystem::path& folder);

// A file-system failure in words for the user (Chinese for the common causes, the system's text otherwise).
std::string FileErrorText(const std::error_code& error);

// Deletes `target` and everything below it, but only when it lies inside `confine` (after resolving the
// parents) and is not itself a symbolic link; links inside are removed, never followed.
bool RemoveTreeConfined(const std::filesystem::path& target, const std::filesystem::path& confine);

} // namespace seldora
