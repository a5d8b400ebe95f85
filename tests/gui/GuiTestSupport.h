#pragma once
// A main window over a temporary data folder, with fake dialogs and element knowledge of our own, so the
// pages run without the reference tables.
#include "core/app/DataFolder.h"
#include "core/db/NameDatabase.h"
#include "gui/app/AppContext.h"
#include "gui/app/MainWindow.h"
#include "gui/app/Session.h"
#include "support/FakeDialogs.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QMouseEvent>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace seldora::test {

// The one application object of a test program, made on first use on the offscreen platform unless the
// caller chose another. Every GUI test asks for it here, so two suites in one run never make two.
inline QApplication& TestApplication() {
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) return *existing;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "test_gui";
    static char* argv[] = {name, nullptr};
    return *new QApplication(argc, argv);
}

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
        TestApplication();
        context.dataDir = DataDirOf(root.path());
        context.resetMarkerDir = root / "program";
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

// A main window over a real session: the data folder unpacked into a temporary root, the database open.
struct SessionWindow {
    TempDir dir;
    FakeDialogs dialogs;
    std::unique_ptr<gui::Session> session;
    std::unique_ptr<gui::MainWindow> window;

    SessionWindow() {
        TestApplication();
        gui::SessionArguments arguments;
        arguments.dataRoot = dir.path();
        session = gui::StartSession(arguments, dir.path(), dialogs);
        window = std::make_unique<gui::MainWindow>(session->context());
        session->attach(*window);
    }
    ~SessionWindow() {
        window.reset();
        session->shutdown();
    }
};

// The same window as a test fixture.
class SessionWindowTest : public ::testing::Test {
protected:
    SessionWindow m_world;
    TempDir& m_dir = m_world.dir;
    FakeDialogs& m_dialogs = m_world.dialogs;
    std::unique_ptr<gui::Session>& m_session = m_world.session;
    std::unique_ptr<gui::MainWindow>& m_window = m_world.window;
};

// Lets the window work (answers of worker threads arrive as events) until `done` holds; false when it
// still does not after `limitMs`, so a lost answer fails the test instead of hanging it.
inline bool ProcessEventsUntil(const std::function<bool()>& done, int limitMs = 30000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limitMs) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

inline void SendMouse(QWidget* widget, QEvent::Type type) {
    const QPointF at(2, 2);
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace seldora::test
