#include "gui/app/DesktopIntegration.h"

#include "core/app/Files.h"

namespace seldora::gui {

namespace fs = std::filesystem;

bool IsInsideFolder(const fs::path& folder, const fs::path& temp) {
    const fs::path f = folder.lexically_normal(), t = temp.lexically_normal();
    if (t.empty()) return false;
    auto fi = f.begin();
    for (auto ti = t.begin(); ti != t.end(); ++ti, ++fi) {
        if (ti->empty()) continue; // a trailing separator of the temporary folder
        if (fi == f.end() || *fi != *ti) return false;
    }
    return true;
}

bool IsArchiveExtractionFolder(const fs::path& folder, const fs::path& temp) {
    if (!IsInsideFolder(folder, temp)) return false;
    const fs::path below = folder.lexically_normal().lexically_relative(temp.lexically_normal());
    if (below.empty() || below == ".") return false;
    const std::string first = below.begin()->string();
    for (const char* prefix : {".fr-", "xa-"})
        if (first.rfind(prefix, 0) == 0 && first.size() > std::char_traits<char>::length(prefix)) return true;
    return false;
}

std::string DesktopEntryText(const fs::path& executable) {
    // Exec takes a quoted argument in which " ` $ \ are escaped by a backslash; the key's value is a
    // string, where a backslash is itself written doubled.
    std::string quoted = "\"";
    for (char c : executable.string()) {
        if (c == '"' || c == '`' || c == '$') quoted += "\\\\";
        if (c == '\\') quoted += "\\\\\\";
        if (c == '%') quoted += '%'; // field codes start with %
        quoted += c;
    }
    quoted += '"';
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Norvel取名软件\n"
           "Comment=宝宝取名、名字评分与生辰八字\n"
           "Exec=" + quoted + "\n"
           "Icon=" + std::string(kIconName) + "\n"
           "Terminal=false\n"
           "Categories=Utility;\n";
}

bool WriteDesktopLauncher(const fs::path& desktopDir, const fs::path& executable) {
    std::error_code ec;
    if (desktopDir.empty() || !fs::is_directory(desktopDir, ec)) return false;
    if (fs::equivalent(desktopDir, executable.parent_path(), ec)) return false;
    const fs::path launcher = desktopDir / kLauncherFileName;
    if (!WriteFileAtomically(launcher, DesktopEntryText(executable))) return false;
    // Desktops start a launcher on the desktop only when it is marked executable.
    fs::permissions(launcher, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::add, ec);
    return true;
}

} // namespace seldora::gui
