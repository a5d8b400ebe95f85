// seldora-cli conceive, starsign, almanac, zodiac-years, fortune: the fun-tools pages from the command line.
#include "cli/CliContext.h"
#include "core/divination/AlmanacDays.h"
#include "core/divination/AlmanacYears.h"
#include "core/divination/ConceptionChart.h"
#include "core/divination/Festivals.h"
#include "core/divination/StarSigns.h"
#include "core/divination/YearFortunes.h"
#include "core/divination/ZodiacYears.h"
#include "core/calendar/Ganzhi.h"

#include <charconv>
#include <cstdio>

namespace seldora::cli {

namespace {

// A whole decimal number within [low, high]; anything else is refused with `what` in the message.
int IntIn(const std::string& text, int low, int high, const std::string& what) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
        throw CliError{what + "应为 " + std::to_string(low) + " 到 " + std::to_string(high) + " 之间的整数：" + text};
    return value;
}

void ExpectPositionals(CliContext& ctx, size_t count, const char* usage) {
    if (ctx.positional().size() != count) throw CliError{std::string("用法：") + usage};
}

int YearArgument(const std::string& text) {
    const YearRange years = AlmanacYears();
    return IntIn(text, years.first, years.last, "年份");
}

// A page text's CR LF line breaks as the terminal's.
std::string TerminalLines(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out.push_back(text[i]);
    }
    return out;
}

nlohmann::json MonthNames(const std::vector<int>& months) {
    nlohmann::json names = nlohmann::json::array();
    for (int m : months) names.push_back(ChineseMonthName(m));
    return names;
}

std::string IsoDate(int year, int month, int day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

int Conceive(CliContext& ctx) {
    static const char* usage = "conceive 年龄(18-45) 小王子|小公主 [--name 名字]";
    ExpectPositionals(ctx, 2, usage);
    // The chart reads the age as the window's list offers it ("21", never "021").
    const std::string age =
        std::to_string(IntIn(ctx.positional()[0], kConceptionFirstAge, kConceptionLastAge, "年龄(虚岁)"));
    const std::string& wish = ctx.positional()[1];
    const auto advice = AdviseConception(age, wish);
    if (!advice) throw CliError{"想要的宝宝应为 小王子 或 小公主：" + wish};
    const std::string text = MonthsAdvice(ctx.option("--name").value_or(""), age, wish);
    const size_t breakAt = text.find("\r\n");
    ctx.print({{"greeting", text.substr(0, breakAt)},
               {"advice", text.substr(breakAt + 2)},
               {"this_year", MonthNames(advice->thisYear)},
               {"next_year", MonthNames(advice->nextYear)}},
              TerminalLines(text));
    return 0;
}

int StarSignCommand(CliContext& ctx) {
    ExpectPositionals(ctx, 2, "starsign 月 日");
    const int month = IntIn(ctx.positional()[0], 1, 12, "月份");
    const int day = IntIn(ctx.positional()[1], 1, 31, "日期");
    const StarSignName sign = StarSignOf(month, day);
    ctx.print({{"sign", sign.name}, {"english", sign.english}}, sign.name + " " + sign.english);
    return 0;
}

int AlmanacDaysCommand(CliContext& ctx) {
    ExpectPositionals(ctx, 1, "almanac days 年份 [--month 月]");
    const int year = YearArgument(ctx.positional()[0]);
    const auto monthText = ctx.option("--month");
    const int month = monthText ? IntIn(*monthText, 1, 12, "月份") : 0;
    if (ctx.json()) {
        for (int m = month ? month : 1; m <= (month ? month : 12); ++m) {
            for (const AlmanacDay& day : WeddingDays(year, m)) {
                ctx.print({{"date", IsoDate(day.year, day.month, day.day)},
                           {"spirit", DaySpiritName(day.spirit)},
                           {"road", IsYellowRoad(day.spirit) ? "黄道" : "黑道"},
                           {"officer", DayOfficerName(day.officer)},
                           {"activities", OfficerActivities(day.officer)},
                           {"line", AlmanacDayLine(day)}},
                          "");
            }
        }
        return 0;
    }
    for (const auto& [m, line] : AuspiciousDayLines(year))
        if (month == 0 || m == month) ctx.print({}, line);
    return 0;
}

int AlmanacFestivalsCommand(CliContext& ctx) {
    ExpectPositionals(ctx, 1, "almanac festivals 年份");
    const int year = YearArgument(ctx.positional()[0]);
    if (ctx.json()) {
        for (const Festival& f : FestivalsOfYear(year))
            ctx.print({{"date", IsoDate(year, f.month, f.day)},
                       {"name", f.name},
                       {"lunar", f.lunar},
                       {"traditional", f.traditional}},
                      "");
        return 0;
    }
    for (const std::string& line : FestivalLines(year)) ctx.print({}, line);
    return 0;
}

int ZodiacYearsCommand(CliContext& ctx) {
    if (ctx.json()) {
        for (int year = kZodiacTableFirstYear; year <= kZodiacTableLastYear; ++year) {
            const int branch = ZodiacBranchOfYear(year);
            ctx.print({{"year", year}, {"animal", ZodiacAnimal(branch)}, {"branch", BranchText(branch)}}, "");
        }
        return 0;
    }
    ctx.print({}, TerminalLines(ZodiacYearTable()));
    return 0;
}

int FortuneCommand(CliContext& ctx) {
    ExpectPositionals(ctx, 1, "fortune 生肖(鼠 牛 虎 兔 龙 蛇 马 羊 猴 鸡 狗 猪)");
    const std::string& animal = ctx.positional()[0];
    const int branch = ZodiacAnimalIndexOf(animal);
    if (branch == 0) throw CliError{"生肖应为 鼠 牛 虎 兔 龙 蛇 马 羊 猴 鸡 狗 猪 之一：" + animal};
    const std::string text(YearFortuneText(branch));
    ctx.print({{"animal", animal}, {"item", YearFortuneItem(branch)}, {"text", text}}, TerminalLines(text));
    return 0;
}

} // namespace

void AddFunToolCommands(std::vector<CliCommand>& commands) {
    commands.push_back({{"conceive"}, "conceive 21 小王子|小公主 [--name 小芳]   months to conceive a boy or a girl",
                        Conceive, {"--name"}});
    commands.push_back({{"starsign"}, "starsign 3 21   the star sign of a birthday", StarSignCommand});
    commands.push_back({{"almanac", "days"}, "almanac days 2016 [--month 1]   the wedding days of a year",
                        AlmanacDaysCommand, {"--month"}});
    commands.push_back({{"almanac", "festivals"}, "almanac festivals 2016   the festivals of a year",
                        AlmanacFestivalsCommand});
    commands.push_back(OptionsOnly(
        {{"zodiac-years"}, "zodiac-years   the years 1900-2103 under their animals", ZodiacYearsCommand}));
    commands.push_back({{"fortune"}, "fortune 狗   the 2016 fortune of an animal", FortuneCommand});
}

} // namespace seldora::cli
