#include "gui/app/Application.h"

#include <QApplication>
#include <QLabel>

namespace seldora::gui {

int RunApplication(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Norvel取名软件"));
    label.show();
    return app.exec();
}

} // namespace seldora::gui
