#pragma once
// A main window over a temporary data folder, with fake dialogs and element knowledge of our own, so the
// pages run without the reference tables.
#include "core/app/DataFolder.h"
#include "core/db/NameDatabase.h"
#include "gui/app/AppContext.h"
#include "gui/app/MainWindow.h"
#include "support/FakeDialogs.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <memory>
#include <string>

namespace seldora::test {

inline ProfileHooks FixedElementHooks() {
    ProfileHooks hooks;
    hooks.charElement = [](const std::string& c) -> std::string {
        if (c == "金") return "金";
        if (c == "张") return "火";
        if (c == "欧" || c == "阳") return "土";
        if (c == "李") return "木";
        return "";
    };
    hooks.favourableElement = [](const BabyProfile&) { return std::string("水"); };
    return hooks;
}

struct WindowFixture {
    TempDir root;
    FakeDialogs dialogs;
    NameDatabase database; // closed: the pages must cope
    gui::AppContext context;
    std::unique_ptr<gui::MainWindow> window;

    WindowFixture() {
        context.dataDir = DataDirOf(root.path());
        context.programDir = root / "program";
        context.dialogs = &dialogs;
        context.database = &database;
        context.hooks = FixedElementHooks();
        window = std::make_unique<gui::MainWindow>(context);
        window->show();
    }

    template <typename W = QWidget> W* find(const char* objectName) const {
        return window->findChild<W*>(QString::fromUtf8(objectName));
    }
};

inline void SendMouse(QWidget* widget, QEvent::Type type) {
    const QPointF at(2, 2);
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace seldora::test
