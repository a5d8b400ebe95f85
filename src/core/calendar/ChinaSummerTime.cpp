#include "core/calendar/ChinaSummerTime.h"

#include <cstdio>

namespace seldora {

namespace {

std::string ClockText(const DateTime& v) {
    char text[48];
    std::snprintf(text, sizeof text, "%d年%d月%d日%02d:%02d", v.year, v.month, v.day, v.hour, v.minute);
    return text;
}

} // namespace

SummerTimeReading ReadChinaClock(const DateTime& clock) {
    SummerTimeReading r;
    r.standard = clock;
    for (const SummerTimePeriod& p : kChinaSummerTime) {
        if (p.year != clock.year) continue;
        const std::int64_t at = SecondsOf(clock);
        const std::int64_t start = SecondsOf({p.year, p.startMonth, p.startDay, 2, 0, 0});
        const std::int64_t end = SecondsOf({p.year, p.endMonth, p.endDay, 2, 0, 0});
        if (at >= start && at < start + 3600) {
            r.problem = ClockText(clock) + " 不存在：当天凌晨2点时钟拨快到3点（夏令时开始），请核对出生时间";
            return r;
        }
        if (at < start + 3600 || at >= end) return r;
        r.summer = true;
        r.standard = DateTimeOfSeconds(at - 3600);
        r.note = "出生时在夏令时期间，时钟比北京时间快一小时，已按北京时间 " + ClockText(r.standard) + " 排盘";
        if (at >= end - 3600)
            r.note += "（夏令时结束当天凌晨1点到2点出现两次，按夏令时读）";
        return r;
    }
    return r;
}

} // namespace seldora
