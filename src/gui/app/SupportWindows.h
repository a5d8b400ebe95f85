#pragma once
// The skin window and the troubleshooting centre, opened by the main window's buttons "更换皮肤" and
// "异常处理". Each window is made once and brought to the front when asked for again.
namespace seldora::gui {

class MainWindow;

void AttachSupportWindows(MainWindow& window);

} // namespace seldora::gui
