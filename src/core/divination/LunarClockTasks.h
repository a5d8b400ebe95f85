#pragma once
// The four timed tasks of the lunar clock tool: the rest reminder, the one-time reminder, the timed
// shutdown and holding the system clock at one moment. The window feeds the clock ticks in; what is due
// comes back as messages, and the platform is asked for the shutdown and the clock changes.
//
// A task is due when its second falls after the previous tick and no later than this one, so a late or
// skipped tick never loses it and a moment already past when the tasks start never fires.
#include "core/calendar/DateTime.h"
#include "core/divination/Platform.h"

#include <optional>
#include <string>
#include <vector>

namespace seldora {

// The task boxes as the user left them.
struct TaskBoxes {
    bool rest = false, reminder = false, shutdown = false, hold = false;
    std::string restStart, restInterval; // DateTimeText, whole minutes
    std::string reminderTime, reminderText;
    std::string shutdownTime;
    std::string holdTime;
};

// The boxes of a newly opened window: the rest reminder from now every 50 minutes, the reminder in an
// hour, the shutdown in ten minutes, the clock held at now; every task unticked.
TaskBoxes DefaultTaskBoxes(const DateTime& opened);

struct TaskMessage {
    std::string text, title;
    friend bool operator==(const TaskMessage&, const TaskMessage&) = default;
};

struct TaskBar {
    long long value = 0, maximum = 1;
};

class LunarClockTasks {
public:
    explicit LunarClockTasks(Platform& platform) : m_platform(platform) {}

    // "开始执行设定事务": the ticked tasks run from `now`, the unticked ones stop. A ticked task whose box
    // cannot be read stays off, and a message says which box; the others start.
    std::vector<TaskMessage> start(const TaskBoxes& boxes, const DateTime& now);

    // One clock tick at `now`: the messages due now, in the order rest, reminder, shutdown, clock.
    std::vector<TaskMessage> tick(const DateTime& now);

    bool restOn() const { return m_rest.has_value(); }
    bool reminderOn() const { return m_reminder.has_value(); }
    bool shutdownOn() const { return m_shutdown.has_value(); }
    bool holdOn() const { return m_hold.has_value(); }
    int restCount() const { return m_restCount; }

    // Bars 1 to 3: the rest interval's elapsed part, and the way to the reminder and to the shutdown.
    TaskBar restBar() const { return m_restBar; }
    TaskBar reminderBar() const { return m_reminderBar; }
    TaskBar shutdownBar() const { return m_shutdownBar; }

private:
    struct Rest {
        std::int64_t start;
        int minutes;
        std::string minutesText;
    };
    struct Reminder {
        std::int64_t due;
        std::string text;
    };

    bool dueNow(std::int64_t due, std::int64_t now) const { return due > m_previousTick && due <= now; }
    std::optional<TaskMessage> tickRest(std::int64_t now);

    Platform& m_platform;
    std::optional<Rest> m_rest;
    std::optional<Reminder> m_reminder;
    std::optional<std::int64_t> m_shutdown;
    std::optional<DateTime> m_hold;
    int m_restCount = 0; // rest reminders since the window opened; a new start keeps it
    std::int64_t m_previousTick = 0;
    std::int64_t m_started = 0;
    TaskBar m_restBar, m_reminderBar, m_shutdownBar;
};

} // namespace seldora
