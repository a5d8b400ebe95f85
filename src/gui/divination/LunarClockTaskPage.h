#pragma once
// Page "事务" of the lunar clock tool: the four timed tasks with their boxes and progress bars.
#include "core/app/Dialogs.h"
#include "core/divination/LunarClockTasks.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QProgressBar;

namespace seldora::gui {

class LunarClockTaskPage : public QWidget {
    Q_OBJECT
public:
    LunarClockTaskPage(Platform& platform, Dialogs& dialogs, const DateTime& opened, QWidget* parent = nullptr);

    void tick(const DateTime& now);
    void startTasks();  // "开始执行设定事务"
    void untickTasks(); // "取消所有执行事务"

    const LunarClockTasks& tasks() const { return m_tasks; }

private:
    TaskBoxes boxes() const;
    void showBars();

    Platform& m_platform;
    Dialogs& m_dialogs;
    LunarClockTasks m_tasks;
    QCheckBox* m_checks[4] = {};
    QLineEdit* m_restStart = nullptr;
    QLineEdit* m_restInterval = nullptr;
    QLineEdit* m_reminderTime = nullptr;
    QLineEdit* m_reminderText = nullptr;
    QLineEdit* m_shutdownTime = nullptr;
    QLineEdit* m_holdTime = nullptr;
    QProgressBar* m_bars[3] = {};
};

} // namespace seldora::gui
