#include "gui/app/SupportWindows.h"

#include "gui/app/MainWindow.h"
#include "gui/app/SkinWindow.h"
#include "gui/app/TroubleshootingWindow.h"

namespace seldora::gui {

namespace {

template <typename W, typename Make> void ShowOnce(MainWindow& main, Make make) {
    W* window = main.findChild<W*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) window = make();
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void AttachSupportWindows(MainWindow& window) {
    QObject::connect(&window, &MainWindow::skinRequested, &window,
                     [&window] { ShowOnce<SkinWindow>(window, [&window] { return new SkinWindow(&window); }); });
    QObject::connect(&window, &MainWindow::troubleshootingRequested, &window, [&window] {
        ShowOnce<TroubleshootingWindow>(window,
                                        [&window] { return new TroubleshootingWindow(window.context(), &window); });
    });
}

} // namespace seldora::gui
