#pragma once

namespace seldora::gui {

// Loads Qt's own Chinese texts for the standard dialogs and buttons ("确定", "取消"); false when the
// translation files are missing.
bool InstallQtTranslations();

// Parses the command line (--data-root DIR), prepares the data folder, shows the main window and runs.
int RunApplication(int argc, char** argv);

} // namespace seldora::gui
