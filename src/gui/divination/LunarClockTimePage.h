#pragma once
// Page "时间" of the lunar clock tool: the analog clock, the world clocks and the change of the system time.
#include "core/app/Dialogs.h"
#include "core/divination/Platform.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QSpinBox;

namespace seldora::gui {

class AnalogClockView;

class LunarClockTimePage : public QWidget {
    Q_OBJECT
public:
    LunarClockTimePage(Platform& platform, Dialogs& dialogs, const DateTime& now, QWidget* parent = nullptr);

    // One clock tick: while the clock is live the hands and the time boxes follow `now`.
    void tick(const DateTime& now);
    // "修改时间" enabled, the other two buttons and the date box disabled.
    void restoreButtons();
    bool live() const { return m_live; }
    AnalogClockView* clock() const { return m_clock; }

    void beginChange();  // "修改时间"
    void confirmChange(); // "确认时间修改"
    void cancelChange(); // "取消时间修改"

private:
    void showBoxTime();
    void resumeLive();
    void setTimeBoxes(const DateTime& now);

    Platform& m_platform;
    Dialogs& m_dialogs;
    bool m_live = true;
    AnalogClockView* m_clock = nullptr;
    QLabel* m_worldClocks[4] = {};
    QDateEdit* m_date = nullptr;
    QSpinBox* m_time[3] = {};
    QPushButton* m_change = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_confirm = nullptr;
    QComboBox* m_zones = nullptr;
};

} // namespace seldora::gui
