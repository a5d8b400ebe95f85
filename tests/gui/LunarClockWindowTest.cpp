/*
 * Tests the lunar clock window on a RecordingPlatform set to a known moment, so the card, the
 * analog clock, world time, solar terms, time changes and the rest reminder can be checked against
 * exact values. ClockWindowFixture builds the window over that platform with fake dialogs. Time
 * moves only through pass, which advances the platform one second and calls tick once for each
 * second, taking the place of the window's timer. One test uses the desktop's own dialogs to show
 * that open reminders do not block the ticks. The last test checks that a session started in a
 * test gets a non-system platform.
 */
#include "gui/divination/LunarClockWindow.h"
#include "core/divination/RecordingPlatform.h"
#include "gui/GuiTestSupport.h"
#include "gui/app/QtDialogs.h"
#include "gui/app/Session.h"
#include "gui/divination/AnalogClockView.h"
#include "gui/divination/LunarClockCardPage.h"
#include "gui/divination/LunarClockTaskPage.h"
#include "gui/divination/LunarClockTimePage.h"
#include "gui/divination/LunarClockTool.h"
#include "gui/divination/MonthCalendarView.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace seldora;
using namespace seldora::test;

namespace {

// Turns a UTF-8 literal into a QString for object names and expected texts.
QString Q(const char* s) { return QString::fromUtf8(s); }

// A lunar clock window over a recording platform standing on Saturday 2016-02-06 at 3:00:00.
struct ClockWindowFixture {
    RecordingPlatform platform{DateTime{2016, 2, 6, 3, 0, 0}};
    FakeDialogs dialogs;
    std::unique_ptr<gui::LunarClockWindow> window;

    ClockWindowFixture() {
        TestApplication();
        window = std::make_unique<gui::LunarClockWindow>(platform, dialogs);
        // Turned off so closing the window never deletes an object the unique_ptr still owns.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
    }
    template <typename W = QWidget> W* find(const char* name) const { return window->findChild<W*>(Q(name)); }
    void click(const char* button) const { find<QPushButton>(button)->click(); }
    // Seconds pass and the window's timer ticks once a second.
    void pass(int seconds) {
        // One advance and one tick per second: pass(3000) means 3000 ticks.
        for (int i = 0; i < seconds; ++i) {
            platform.advance(1);
            window->tick();
        }
    }
};

} // namespace

TEST(LunarClockWindow, OpensFromTheToolbarAndTheFrameButtonOnce) {
    WindowFixture fixture;
    fixture.window->findChild<QAction*>(Q("万年历"))->trigger();
    // OpenLunarClock returns the window the toolbar action already opened. The frame button then
    // brings back that same window.
    gui::LunarClockWindow* first = gui::OpenLunarClock(*fixture.window);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->windowTitle(), Q("农历时钟工具"));
    fixture.find<QToolButton>("查询万年历")->click();
    EXPECT_EQ(gui::OpenLunarClock(*fixture.window), first); // raised, not doubled
}

TEST(LunarClockWindow, CardOnASaturdayAndTheClockAtThree) {
    ClockWindowFixture f;
    EXPECT_EQ(f.window->tabs()->currentIndex(), 0);
    EXPECT_EQ(f.find<QLabel>("日历牌年月")->text(), Q("2016年2月"));
    EXPECT_EQ(f.find<QLabel>("日历牌日")->text(), Q("6"));
    EXPECT_EQ(f.find<QLabel>("日历牌星期")->text(), Q("星期六"));
    // Saturday 6 February is drawn in red, both the day number and the weekday.
    EXPECT_TRUE(f.find<QLabel>("日历牌日")->styleSheet().contains(Q("#ff0000")));
    EXPECT_TRUE(f.find<QLabel>("日历牌星期")->styleSheet().contains(Q("#ff0000")));
    // 6 February 2016 falls on 廿八 of 腊月 in lunar year 二零一五.
    EXPECT_EQ(f.find<QLabel>("日历牌农历")->text(), Q("农历:二零一五年腊月廿八"));
    EXPECT_EQ(f.find<QLabel>("日历牌时间")->text(), Q("03:00:00"));
    const gui::AnalogClockView* clock = f.window->timePage()->clock();
    EXPECT_EQ(clock->hour(), 3);
    EXPECT_EQ(clock->minute(), 0);
    // London is 8 hours behind the platform's local time here: 03:00 on Saturday the 6th becomes
    // 19:00 on Friday the 5th.
    EXPECT_EQ(f.find<QLabel>("世界时钟2")->text(), Q("英国伦敦标准时间:2016年2月5日19时 星期五"));

    f.window->tabs()->setCurrentIndex(gui::LunarClockWindow::kCardPage);
    // On the card page the window must be at least 264 pixels wide, 250 plus 14.
    EXPECT_GE(f.window->width(), 250 + 14);
}

TEST(LunarClockWindow, SolarTermsOfTheYearChosenInTheLunarCalendar) {
    ClockWindowFixture f;
    // The date chosen in the lunar calendar sets the year whose solar terms the card lists: 2000
    // gives 24 entries, starting with 立春.
    f.window->lunarCalendar()->setSelectedDate({2000, 5, 1});
    f.window->tabs()->setCurrentIndex(gui::LunarClockWindow::kCardPage);
    f.click("节气");
    const QListWidget* list = f.window->cardPage()->termList();
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 24);
    EXPECT_EQ(list->item(0)->text(), Q("立春:2000年2月4日20时40分23秒"));
    f.click("四柱");
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(f.window->cardPage()->converter()->isVisible());
    // The converter shows the lunar date of the chosen 1 May 2000: 2000-3-27.
    EXPECT_EQ(f.find<QLabel>("农历日期标签")->text(), Q("农历日期:2000年3月27日"));
    f.click("刷新");
    EXPECT_TRUE(f.window->cardPage()->card()->isVisible());
}

TEST(LunarClockWindow, ChangingTheTimeGoesThroughThePlatform) {
    ClockWindowFixture f;
    f.window->tabs()->setCurrentIndex(gui::LunarClockWindow::kTimePage);
    // Confirm is disabled until 修改时间 puts the page into editing.
    EXPECT_FALSE(f.find<QPushButton>("确认时间修改")->isEnabled());
    f.click("修改时间");
    f.find<QSpinBox>("修改时")->setValue(9);
    EXPECT_EQ(f.window->timePage()->clock()->hour(), 9); // the hands follow the boxes at once
    f.pass(2);                                             // and the ticks leave them there
    EXPECT_EQ(f.find<QSpinBox>("修改时")->value(), 9);
    f.click("确认时间修改");
    ASSERT_EQ(f.platform.clockChanges.size(), 1u);
    // Only the hour changes: the date and the other fields keep the platform's 2016-02-06 3:00:00.
    // No message box is shown.
    EXPECT_EQ(f.platform.clockChanges[0], (DateTime{2016, 2, 6, 9, 0, 0}));
    // Once confirmed, the page shows the live clock again.
    EXPECT_TRUE(f.window->timePage()->live());
    EXPECT_TRUE(f.dialogs.messages.empty());
}

TEST(LunarClockWindow, RestReminderAfterFiftyMinutes) {
    ClockWindowFixture f;
    f.find<QCheckBox>("定时提醒保护视力")->setChecked(true);
    f.click("开始执行设定事务");
    // 2999 seconds pass without a message; the 3000th second brings the reminder.
    f.pass(50 * 60 - 1);
    EXPECT_TRUE(f.dialogs.messages.empty());
    f.pass(1);
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.dialogs.messages[0].title, "休息一会吧！");
    EXPECT_NE(f.dialogs.messages[0].text.find("连续工作50分钟了"), std::string::npos);
    // Unticking does not stop a running task; only a new start does.
    f.click("取消所有执行事务");
    EXPECT_TRUE(f.window->taskPage()->tasks().restOn());
    f.click("开始执行设定事务");
    EXPECT_FALSE(f.window->taskPage()->tasks().restOn());
}

// With the desktop's own dialogs: a reminder box left open stops nothing, and the next one opens beside it.
TEST(LunarClockWindow, OpenRemindersLetTheClockAndTheTasksGoOn) {
    TestApplication();
    RecordingPlatform platform{DateTime{2016, 2, 6, 3, 0, 0}};
    gui::QtDialogs dialogs;
    gui::LunarClockWindow window(platform, dialogs);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    // Parented to the window, so the message boxes the dialogs create are children that
    // findChildren can count.
    dialogs.setParent(&window);
    window.findChild<QCheckBox*>(Q("定时提醒保护视力"))->setChecked(true);
    window.findChild<QPushButton*>(Q("开始执行设定事务"))->click();
    auto openBoxes = [&] {
        int n = 0;
        for (QMessageBox* box : window.findChildren<QMessageBox*>())
            n += box->isVisible() ? 1 : 0;
        return n;
    };
    for (int reminder = 1; reminder <= 2; ++reminder) {
        for (int i = 0; i < 50 * 60; ++i) {
            platform.advance(1);
            window.tick(); // returns at once even with a reminder open
        }
        // Each 3000-second stretch opens one more box while the earlier one stays up: 1 after the
        // first stretch, 2 after the second.
        EXPECT_EQ(openBoxes(), reminder);
    }
    // None of the reminder boxes is modal, which is why ticks keep returning while they are open.
    for (QMessageBox* box : window.findChildren<QMessageBox*>())
        EXPECT_FALSE(box->isModal());
}

TEST(Session, ATestRunNeverGetsTheSystemPlatform) {
    TestApplication();
    TempDir root;
    FakeDialogs dialogs;
    // The brace argument gives the temporary root as the session arguments; the second argument is
    // the program folder.
    const auto session = gui::StartSession({root.path()}, root / "program", dialogs);
    EXPECT_FALSE(session->usesSystemPlatform());
    EXPECT_NE(session->context().platform, nullptr);
}
