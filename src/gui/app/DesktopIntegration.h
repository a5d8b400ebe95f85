#pragma once
// Where the program sits on the desktop: the launcher on the desktop and the refusal to run from an archive
// manager's own extraction folder (which it empties once the viewer closes). A program anywhere else in
// the temporary folder, a clone of the sources for instance, runs normally.
#include <filesystem>
#include <string>

namespace seldora::gui {

inline constexpr const char* kLauncherFileName = "Norvel取名软件.desktop";
// The icon's name in the icon theme, where the installed program puts it.
inline constexpr const char* kIconName = "seldora";

// Whether `folder` is `temp` or lies below it (compared by whole path components).
bool IsInsideFolder(const std::filesystem::path& folder, const std::filesystem::path& temp);

// Whether `folder` lies in a folder an archive manager unpacks into for viewing, directly below `temp`:
// ".fr-XXXXXX" of File Roller and Engrampa, "xa-XXXXXX" of Xarchiver.
bool IsArchiveExtractionFolder(const std::filesystem::path& folder, const std::filesystem::path& temp);

// The freedesktop launcher that starts `executable`, its path quoted for the Exec key.
std::string DesktopEntryText(const std::filesystem::path& executable);

// Replaces the launcher in `desktopDir`. Nothing happens when the folder does not exist or is the
// program's own folder. Returns whether a launcher was written.
bool WriteDesktopLauncher(const std::filesystem::path& desktopDir, const std::filesystem::path& executable);

} // namespace seldora::gui
