#include "core/divination/LunarClockTasks.h"

#include "core/divination/DateTimeText.h"

#include <algorithm>
#include <charconv>

namespace seldora {

namespace {

constexpr const char* kDefaultReminder = "现在有一件重要的事情要办!";
constexpr int kLongestInterval = 24 * 60;

std::optional<int> ParseMinutes(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    int value = 0;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    const auto [ptr, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || ptr != end || value < 1 || value > kLongestInterval) return std::nullopt;
    return value;
}

TaskMessage Unreadable(const char* task, const char* box, const std::string& text) {
    return {std::string("“") + task + "”没有执行：" + box + "“" + text +
                "”不是可以识别的时间，请写成如 2016年2月4日17时46分 的形式。",
            "特别提示"};
}

long long Clamped(long long value, long long maximum) { return std::clamp(value, 0LL, maximum); }

} // namespace

TaskBoxes DefaultTaskBoxes(const DateTime& opened) {
    TaskBoxes boxes;
    const std::int64_t at = SecondsOf(opened);
    boxes.restStart = DateTimeText(opened);
    boxes.restInterval = "50";
    boxes.reminderTime = DateTimeText(DateTimeOfSeconds(at + 60 * 60));
    boxes.reminderText = kDefaultReminder;
    boxes.shutdownTime = DateTimeText(DateTimeOfSeconds(at + 10 * 60));
    boxes.holdTime = DateTimeText(opened);
    return boxes;
}

std::vector<TaskMessage> LunarClockTasks::start(const TaskBoxes& boxes, const DateTime& now) {
    std::vector<TaskMessage> refusals;
    const std::int64_t at = SecondsOf(now);
    m_started = at;
    m_previousTick = at;
    m_rest.reset();
    m_reminder.reset();
    m_shutdown.reset();
    m_hold.reset();

    if (boxes.rest) {
        const auto begin = ParseDateTime(boxes.restStart);
        const auto minutes = ParseMinutes(boxes.restInterval);
        if (!begin) {
            refusals.push_back(Unreadable("定时提醒保护视力", "开始时间", boxes.restStart));
        } else if (!minutes) {
            refusals.push_back({"“定时提醒保护视力”没有执行：间隔“" + boxes.restInterval +
                                    "”须是1到1440之间的整分钟数。",
                                "特别提示"});
        } else {
            m_rest = Rest{SecondsOf(*begin), *minutes, std::to_string(*minutes)};
            m_restBar = {0, *minutes * 60LL};
        }
    }
    if (boxes.reminder) {
        if (const auto due = ParseDateTime(boxes.reminderTime)) {
            m_reminder = Reminder{SecondsOf(*due), boxes.reminderText};
            m_reminderBar = {0, std::max<long long>(1, m_reminder->due - at)};
        } else {
            refusals.push_back(Unreadable("定时提醒事务处理", "提醒时间", boxes.reminderTime));
        }
    }
    if (boxes.shutdown) {
        if (const auto due = ParseDateTime(boxes.shutdownTime)) {
            m_shutdown = SecondsOf(*due);
            m_shutdownBar = {0, std::max<long long>(1, *m_shutdown - at)};
        } else {
            refusals.push_back(Unreadable("定时关机", "关机时间", boxes.shutdownTime));
        }
    }
    if (boxes.hold) {
        if (const auto fixed = ParseDateTime(boxes.holdTime)) {
            m_hold = *fixed;
        } else {
            refusals.push_back(Unreadable("时间定身法", "固定时间", boxes.holdTime));
        }
    }
    return refusals;
}

std::optional<TaskMessage> LunarClockTasks::tickRest(std::int64_t now) {
    const std::int64_t interval = m_rest->minutes * 60LL;
    const std::int64_t elapsed = now - m_rest->start;
    const std::int64_t due = m_rest->start + (m_restCount + 1) * interval;
    std::optional<TaskMessage> message;
    if (dueNow(due, now)) {
        // After a long gap between ticks one message stands for every interval that passed in it, and the
        // next one is due at the next whole interval.
        m_restCount = static_cast<int>(std::max<std::int64_t>(m_restCount + 1, elapsed / interval));
        message = TaskMessage{"你已经在电脑前面连续工作" + m_rest->minutesText + "分钟了，为了保护眼睛\n和你的身体，请注意休息！",
                              "休息一会吧！"};
    }
    m_restBar.value = Clamped(elapsed - m_restCount * interval, m_restBar.maximum);
    return message;
}

std::vector<TaskMessage> LunarClockTasks::tick(const DateTime& when) {
    const std::int64_t now = SecondsOf(when);
    std::vector<TaskMessage> messages;
    if (m_rest) {
        if (auto message = tickRest(now)) messages.push_back(std::move(*message));
    }
    if (m_reminder) {
        m_reminderBar.value = Clamped(now - m_started, m_reminderBar.maximum);
        if (dueNow(m_reminder->due, now)) {
            messages.push_back({m_reminder->text, "别忘了！"});
            m_reminderBar.value = 0;
            m_reminder.reset();
        }
    }
    if (m_shutdown) {
        m_shutdownBar.value = Clamped(now - m_started, m_shutdownBar.maximum);
        if (dueNow(*m_shutdown, now)) {
            m_shutdown.reset();
            const PlatformResult result = m_platform.shutdown();
            if (!result.ok) messages.push_back({"定时关机没有成功：" + result.error, "定时关机"});
        }
    }
    if (m_hold) {
        const PlatformResult result = m_platform.setClock(*m_hold);
        if (!result.ok) {
            // A clock that cannot be set will not be settable a second later either: say it once.
            m_hold.reset();
            messages.push_back({"无法固定系统时间：" + result.error, "时间定身法"});
        }
    }
    // A clock set back (by hand or held) makes the next window empty, never a second firing: the one-time
    // tasks are off once fired and the rest reminder's next moment has moved on.
    m_previousTick = now;
    return messages;
}

} // namespace seldora
