#include "gui/divination/LunarClockTool.h"

#include "core/divination/RecordingPlatform.h"
#include "gui/app/MainWindow.h"
#include "gui/divination/LunarClockWindow.h"

#include <memory>

namespace seldora::gui {

void AttachLunarClock(MainWindow& window) {
    // Without a platform chosen at start (a window built by a test) nothing may reach the computer.
    auto fallback = std::make_shared<RecordingPlatform>();
    QObject::connect(&window, &MainWindow::lunarClockRequested, &window, [&window, fallback] {
        LunarClockWindow* open = OpenLunarClock(window);
        if (!open) {
            AppContext& context = window.context();
            Platform& platform = context.platform ? *context.platform : *fallback;
            open = new LunarClockWindow(platform, *context.dialogs, &window);
        }
        open->show();
        open->raise();
        open->activateWindow();
    });
}

LunarClockWindow* OpenLunarClock(const MainWindow& window) {
    return window.findChild<LunarClockWindow*>(QStringLiteral("农历时钟工具"), Qt::FindDirectChildrenOnly);
}

} // namespace seldora::gui
