#pragma once
// File helpers shared by the data folder, the settings file and the reports.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace seldora {

// Whole file as bytes; nullopt when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// Writes through a temporary file beside the target and a rename, so a reader never sees half a file.
// On failure `error` (when given) says why.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::error_code* error = nullptr);

// A file-system failure in words for the user (Chinese for the common causes, the system's text otherwise).
std::string FileErrorText(const std::error_code& error);

// Deletes `target` and everything below it, but only when it lies inside `confine` (after resolving the
// parents) and is not itself a symbolic link; links inside are removed, never followed.
bool RemoveTreeConfined(const std::filesystem::path& target, const std::filesystem::path& confine);

} // namespace seldora
