#pragma once
// The lunar clock tool "农历时钟工具": lunar and Gregorian month calendars, the calendar card with the
// solar terms and the pillar converter, the analog and world clocks with the system-time change, and
// the timed tasks. A new window opens each time; its tasks end when it closes.
#include "core/app/Dialogs.h"
#include "core/divination/Platform.h"

#include <QWidget>

class QStackedWidget;
class QTabWidget;
class QTimer;

namespace seldora::gui {

class MonthCalendarView;
class LunarClockCardPage;
class LunarClockTimePage;
class LunarClockTaskPage;

class LunarClockWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLunarPage = 0, kGregorianPage = 1, kCardPage = 2, kTimePage = 3, kTaskPage = 4;

    // `platform` gives the time and changes the clock; `dialogs` shows the messages. Both outlive the window.
    LunarClockWindow(Platform& platform, Dialogs& dialogs, QWidget* parent = nullptr);

    QTabWidget* tabs() const { return m_tabs; }
    MonthCalendarView* lunarCalendar() const { return m_lunarCalendar; }
    MonthCalendarView* gregorianCalendar() const { return m_gregorianCalendar; }
    LunarClockCardPage* cardPage() const { return m_cardPage; }
    LunarClockTimePage* timePage() const { return m_timePage; }
    LunarClockTaskPage* taskPage() const { return m_taskPage; }

    // One clock tick and one card refresh, as the window's timers run them.
    void tick();
    void refreshCard();

    // The size of the tab control while a page is shown.
    static QSize PageSize(int page);

private:
    QWidget* buildLunarPage();
    QWidget* buildGregorianPage();
    void onPageSelected(int page);

    Platform& m_platform;
    Dialogs& m_dialogs;
    QTabWidget* m_tabs = nullptr;
    MonthCalendarView* m_lunarCalendar = nullptr;
    MonthCalendarView* m_gregorianCalendar = nullptr;
    QStackedWidget* m_lunarStack = nullptr;
    QStackedWidget* m_gregorianStack = nullptr;
    LunarClockCardPage* m_cardPage = nullptr;
    LunarClockTimePage* m_timePage = nullptr;
    LunarClockTaskPage* m_taskPage = nullptr;
    QTimer* m_tickTimer = nullptr;
    QTimer* m_cardTimer = nullptr;
};

} // namespace seldora::gui
