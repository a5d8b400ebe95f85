#pragma once

namespace seldora::gui {

// Parses the command line (--data-root DIR), prepares the data folder, shows the main window and runs.
int RunApplication(int argc, char** argv);

} // namespace seldora::gui
