#include "core/calendar/BirthTime.h"

#include "core/calendar/ChinaSummerTime.h"
#include "core/calendar/SolarTime.h"
#include "core/text/Utf8.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace seldora {

BirthTime ReadBirthTime(const DateTime& clock, std::optional<double> longitude, bool solarTime) {
    BirthTime t;
    t.clock = clock;
    const SummerTimeReading summer = ReadChinaClock(Normalized(clock));
    t.problem = summer.problem;
    t.summerNote = summer.note;
    t.standard = t.local = summer.standard;
    if (solarTime && longitude) {
        const SolarTimeReading solar = TrueSolarTime(t.standard, *longitude);
        t.solarTime = true;
        t.longitude = *longitude;
        t.local = solar.solar;
        t.correctionMinutes = solar.correctionMinutes;
    }
    return t;
}

std::optional<double> ParseLongitude(const std::string& text) {
    const std::string trimmed = Trim(text);
    double value = 0;
    const char* end = trimmed.data() + trimmed.size();
    const auto [stop, error] = std::from_chars(trimmed.data(), end, value);
    if (trimmed.empty() || error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    if (value < kFirstChinaLongitude || value > kLastChinaLongitude) return std::nullopt;
    return value;
}

std::string LongitudeProblem(const std::string& text, bool solarTime) {
    if (!Trim(text).empty() && !ParseLongitude(text)) return "出生地经度应为 73 到 135.5 之间的东经度数：" + text;
    if (solarTime && Trim(text).empty()) return "按真太阳时排盘需要出生地的经度：请填写出生地经度";
    return {};
}

std::string BirthTimeCaption(const BirthTime& t) {
    if (!t.adjusted()) return "北京时间";
    const auto moment = [](const DateTime& v) {
        char text[32];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", v.year, v.month, v.day, v.hour, v.minute);
        return std::string(text);
    };
    std::string caption = t.summerNote.empty() ? "" : "夏令时，";
    caption += "北京时间 " + moment(t.standard);
    if (t.solarTime) {
        char text[96];
        std::snprintf(text, sizeof text, "（东经 %.2f°，校正 %+.1f 分钟）", t.longitude, t.correctionMinutes);
        caption += "，真太阳时 " + moment(t.local) + text;
    }
    return caption;
}

} // namespace seldora
