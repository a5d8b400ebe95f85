#pragma once
// Opens the lunar clock tool from the main window: one window at a time, a fresh one after it closes.
namespace seldora::gui {

class MainWindow;
class LunarClockWindow;

void AttachLunarClock(MainWindow& window);

// The open lunar clock window of the main window, or null.
LunarClockWindow* OpenLunarClock(const MainWindow& window);

} // namespace seldora::gui
