#include "core/divination/LunarClockTasks.h"
#include "core/divination/DateTimeText.h"
#include "core/divination/RecordingPlatform.h"
#include "support/FailingPlatform.h"

#include <gtest/gtest.h>

using namespace seldora;

namespace {

const DateTime kOpened{2016, 2, 4, 17, 46, 0};

// The window's clock: a recording platform that stands still until the test moves it, ticked once a
// second (or with gaps, as a busy machine does).
struct TaskClock {
    RecordingPlatform platform{kOpened};
    LunarClockTasks tasks{platform};
    std::vector<std::pair<std::int64_t, TaskMessage>> shown; // seconds after opening, message

    void run(std::int64_t seconds, std::int64_t step = 1) {
        for (std::int64_t done = 0; done < seconds; done += step) {
            platform.advance(step);
            for (auto& m : tasks.tick(platform.now()))
                shown.emplace_back(SecondsOf(platform.now()) - SecondsOf(kOpened), std::move(m));
        }
    }
};

TaskBoxes Ticked(bool rest, bool reminder, bool shutdown, bool hold) {
    TaskBoxes boxes = DefaultTaskBoxes(kOpened);
    boxes.rest = rest;
    boxes.reminder = reminder;
    boxes.shutdown = shutdown;
    boxes.hold = hold;
    return boxes;
}

} // namespace

TEST(LunarClockTasks, DefaultBoxesFollowTheOpeningTime) {
    const TaskBoxes boxes = DefaultTaskBoxes(kOpened);
    EXPECT_EQ(boxes.restStart, "2016年2月4日17时46分");
    EXPECT_EQ(boxes.restInterval, "50");
    EXPECT_EQ(boxes.reminderTime, "2016年2月4日18时46分");
    EXPECT_EQ(boxes.reminderText, "现在有一件重要的事情要办!");
    EXPECT_EQ(boxes.shutdownTime, "2016年2月4日17时56分");
    EXPECT_EQ(boxes.holdTime, "2016年2月4日17时46分");
    EXPECT_FALSE(boxes.rest || boxes.reminder || boxes.shutdown || boxes.hold);
}

TEST(LunarClockTasks, RestReminderEveryIntervalAfterTheStart) {
    TaskClock clock;
    EXPECT_TRUE(clock.tasks.start(Ticked(true, false, false, false), kOpened).empty());
    EXPECT_EQ(clock.tasks.restBar().maximum, 3000);
    clock.run(50 * 60 - 1);
    EXPECT_TRUE(clock.shown.empty());
    EXPECT_EQ(clock.tasks.restBar().value, 2999);
    clock.run(1);
    ASSERT_EQ(clock.shown.size(), 1u);
    EXPECT_EQ(clock.shown[0].first, 3000);
    EXPECT_EQ(clock.shown[0].second,
              (TaskMessage{"你已经在电脑前面连续工作50分钟了，为了保护眼睛\n和你的身体，请注意休息！", "休息一会吧！"}));
    EXPECT_EQ(clock.tasks.restBar().value, 0);
    clock.run(50 * 60);
    ASSERT_EQ(clock.shown.size(), 2u);
    EXPECT_EQ(clock.shown[1].first, 6000);
    EXPECT_EQ(clock.tasks.restCount(), 2);
}

TEST(LunarClockTasks, ALateTickStillFiresOnce) {
    TaskClock clock;
    clock.tasks.start(Ticked(true, true, true, false), kOpened);
    // Ticks seven seconds apart never land on 3000, 3600 or 600 exactly.
    clock.run(3605, 7);
    ASSERT_EQ(clock.shown.size(), 2u);
    EXPECT_EQ(clock.shown[0].first, 3003); // the first tick at or after 3000 s
    EXPECT_EQ(clock.shown[1].first, 3605);        // the first tick at or after 3600 s
    EXPECT_EQ(clock.shown[1].second, (TaskMessage{"现在有一件重要的事情要办!", "别忘了！"}));
    EXPECT_EQ(clock.platform.shutdowns, 1);
    EXPECT_FALSE(clock.tasks.reminderOn());
}

TEST(LunarClockTasks, MomentsAlreadyPastNeverFire) {
    TaskClock clock;
    TaskBoxes boxes = Ticked(true, true, true, false);
    boxes.restStart = "2016年2月4日16时50分"; // more than one interval before the start
    boxes.reminderTime = "2016年2月4日17时45分";
    boxes.shutdownTime = "2016年2月4日17时45分59秒";
    clock.tasks.start(boxes, kOpened);
    clock.run(3 * 3600, 5);
    EXPECT_TRUE(clock.shown.empty());
    EXPECT_EQ(clock.platform.shutdowns, 0);
}

TEST(LunarClockTasks, ARestartKeepsTheCountAndDropsUntickedTasks) {
    TaskClock clock;
    clock.tasks.start(Ticked(true, true, false, false), kOpened);
    clock.run(3000);
    ASSERT_EQ(clock.tasks.restCount(), 1);
    // Started again at 3000 s from a new start time: the next reminder is due two intervals after it.
    TaskBoxes boxes = Ticked(true, false, false, false);
    boxes.restStart = DateTimeText(clock.platform.now());
    clock.tasks.start(boxes, clock.platform.now());
    EXPECT_FALSE(clock.tasks.reminderOn());
    clock.run(3000);
    EXPECT_EQ(clock.shown.size(), 1u);
    clock.run(3000);
    EXPECT_EQ(clock.shown.size(), 2u);
    EXPECT_EQ(clock.shown[1].first, 9000);
}

TEST(LunarClockTasks, UnreadableBoxesAreRefusedAndTheirTasksStayOff) {
    TaskClock clock;
    TaskBoxes boxes = Ticked(true, true, true, true);
    boxes.restInterval = "0";
    boxes.reminderTime = "明天";
    const auto refusals = clock.tasks.start(boxes, kOpened);
    ASSERT_EQ(refusals.size(), 2u);
    EXPECT_NE(refusals[0].text.find("定时提醒保护视力"), std::string::npos);
    EXPECT_NE(refusals[1].text.find("“明天”"), std::string::npos);
    EXPECT_FALSE(clock.tasks.restOn());
    EXPECT_FALSE(clock.tasks.reminderOn());
    EXPECT_TRUE(clock.tasks.shutdownOn());
    EXPECT_TRUE(clock.tasks.holdOn());
}

TEST(LunarClockTasks, HoldingTheTimeSetsTheClockEverySecond) {
    TaskClock clock;
    TaskBoxes boxes = Ticked(false, false, false, true);
    boxes.holdTime = "2008年8月8日20时";
    clock.tasks.start(boxes, kOpened);
    clock.run(3);
    ASSERT_EQ(clock.platform.clockChanges.size(), 3u);
    EXPECT_EQ(clock.platform.clockChanges.back(), (DateTime{2008, 8, 8, 20, 0, 0}));
    EXPECT_EQ(clock.platform.now(), (DateTime{2008, 8, 8, 20, 0, 0}));
}

TEST(LunarClockTasks, FailedSystemCallsAreReported) {
    test::FailingPlatform platform(kOpened);
    LunarClockTasks tasks(platform);
    TaskBoxes boxes = Ticked(false, false, true, true);
    boxes.shutdownTime = "2016年2月4日17时46分1秒";
    tasks.start(boxes, kOpened);
    platform.advance(1);
    const auto first = tasks.tick(platform.now());
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].text, "定时关机没有成功：" + test::FailingPlatform::kError);
    EXPECT_EQ(first[1].text, "无法固定系统时间：" + test::FailingPlatform::kError);
    // Said once: the clock task gives up instead of failing every second.
    platform.advance(1);
    EXPECT_TRUE(tasks.tick(platform.now()).empty());
    EXPECT_FALSE(tasks.holdOn());
}
