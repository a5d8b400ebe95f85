#include "core/calendar/ChineseCalendar.h"
#include "core/calendar/LunarYearTable.h"
#include "core/calendar/SolarTermTable.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace seldora;

namespace {

DateTime At(const char* text) {
    DateTime t;
    std::sscanf(text, "%d-%d-%d %d:%d:%d", &t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second);
    return t;
}

std::string Joined(const PillarTexts& p) { return p[0] + " " + p[1] + " " + p[2] + " " + p[3]; }

} // namespace

// Conversion of one moment: lunar date (or none) and pillars (none, zeros, or texts).
struct ConversionCase {
    const char* when;
    const char* lunar;   // "Y-M-D", "Y-M-D leap", or "" when SolarToLunar fails
    const char* pillars; // four texts, "zeros", or "none" when GanzhiNumbers fails
};

void PrintTo(const ConversionCase& c, std::ostream* out) { *out << c.when; }

class Conversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, GivesTheLunarDateAndThePillars) {
    const ConversionCase& c = GetParam();
    const auto lunar = SolarToLunar(At(c.when));
    if (*c.lunar == 0) {
        EXPECT_FALSE(lunar.has_value());
    } else {
        ASSERT_TRUE(lunar.has_value());
        char text[40];
        std::snprintf(text, sizeof text, "%d-%d-%d%s", lunar->year, lunar->month, lunar->day, lunar->leap ? " leap" : "");
        EXPECT_EQ(text, std::string(c.lunar));
    }
    const auto numbers = GanzhiNumbers(At(c.when));
    const auto texts = GanzhiTexts(At(c.when));
    if (std::string(c.pillars) == "none") {
        EXPECT_FALSE(numbers.has_value());
        EXPECT_FALSE(texts.has_value());
    } else if (std::string(c.pillars) == "zeros") {
        ASSERT_TRUE(numbers.has_value());
        EXPECT_EQ(*numbers, Pillars{});
        ASSERT_TRUE(texts.has_value());
        EXPECT_EQ(Joined(*texts), "   ");
    } else {
        ASSERT_TRUE(texts.has_value());
        EXPECT_EQ(Joined(*texts), c.pillars);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Calendar, Conversion,
    testing::Values(ConversionCase{"2000-01-01 12:00:00", "1999-11-25", "己卯 丙子 戊午 戊午"},
                    ConversionCase{"2023-03-22 00:00:00", "2023-2-1 leap", "癸卯 乙卯 己卯 甲子"},
                    ConversionCase{"2023-03-21 12:00:00", "2023-2-30", "癸卯 乙卯 戊寅 戊午"},
                    ConversionCase{"2024-02-10 08:00:00", "2024-1-1", "甲辰 丙寅 甲辰 戊辰"},
                    ConversionCase{"1901-02-19 00:00:00", "1901-1-1", "辛丑 庚寅 戊辰 壬子"},
                    ConversionCase{"1901-02-18 12:00:00", "", "zeros"},
                    ConversionCase{"1900-12-31 12:00:00", "", "none"},
                    ConversionCase{"2048-12-31 12:00:00", "2048-11-27", "戊辰 甲子 乙亥 壬午"},
                    // Past the published years: the computed months take over without a seam.
                    ConversionCase{"2049-01-01 12:00:00", "2048-11-28", "戊辰 甲子 丙子 甲午"},
                    ConversionCase{"2060-06-15 12:00:00", "2060-5-17", "庚辰 壬午 己未 庚午"},
                    ConversionCase{"2100-12-31 12:00:00", "2100-12-1", "庚申 戊子 丁未 丙午"},
                    ConversionCase{"2101-01-01 00:00:00", "", "zeros"},
                    // 立春 2000 at 20:40:23 turns year and month.
                    ConversionCase{"2000-02-04 20:00:00", "1999-12-29", "己卯 丁丑 壬辰 庚戌"},
                    ConversionCase{"2000-02-04 21:00:00", "1999-12-29", "庚辰 戊寅 壬辰 辛亥"},
                    ConversionCase{"2000-02-04 20:40:22", "1999-12-29", "己卯 丁丑 壬辰 庚戌"},
                    ConversionCase{"2000-02-04 20:40:23", "1999-12-29", "庚辰 戊寅 壬辰 庚戌"},
                    // 小寒 2000 at 09:00:41: the exact second belongs to the new month.
                    ConversionCase{"2000-01-06 09:00:40", "1999-11-30", "己卯 丙子 癸亥 丁巳"},
                    ConversionCase{"2000-01-06 09:00:41", "1999-11-30", "己卯 丁丑 癸亥 丁巳"},
                    // 23:00 moves day and hour to the next day; 立春 1984 (23:18:46) has not come yet.
                    ConversionCase{"1984-02-04 22:00:00", "1984-1-3", "癸亥 乙丑 戊辰 癸亥"},
                    ConversionCase{"1984-02-04 23:00:00", "1984-1-3", "癸亥 乙丑 己巳 甲子"},
                    ConversionCase{"1984-02-04 23:30:00", "1984-1-3", "甲子 丙寅 己巳 甲子"},
                    // Before 小寒 the previous year's 冬至 governs.
                    ConversionCase{"2000-01-05 12:00:00", "1999-11-29", "己卯 丙子 壬戌 丙午"},
                    // An impossible date is carried into the next month.
                    ConversionCase{"2001-02-30 12:00:00", "2001-2-8", "辛巳 庚寅 甲子 庚午"}));

TEST(Calendar, SolarTermMomentNumbersFromSpringAndRejectsOutOfRange) {
    EXPECT_EQ(ToText(SolarTermMoment(2000, 1)), "2000-02-04 20:40:23");
    EXPECT_EQ(ToText(SolarTermMoment(2000, 22)), "2000-12-21 21:37:25");
    EXPECT_EQ(ToText(SolarTermMoment(2000, 23)), "2000-01-06 09:00:41");
    EXPECT_EQ(ToText(SolarTermMoment(2000, 24)), "2000-01-21 02:23:02");
    EXPECT_STREQ(SolarTermName(1), "立春");
    EXPECT_STREQ(SolarTermName(23), "小寒");
    for (auto [year, term] : {std::pair{2000, 0}, {2101, 1}, {1879, 5}, {2000, 25}})
        EXPECT_EQ(ToText(SolarTermMoment(year, term)), "0100-01-01 00:00:00") << year << " " << term;
    EXPECT_EQ(ToText(SolarTermMoment(1880, 23)), "1880-01-06 05:41:45");
    EXPECT_EQ(ToText(SolarTermMoment(2079, 22)), "2079-12-22 01:44:48");
    EXPECT_EQ(ToText(SolarTermMoment(2100, 1)), "2100-02-04 03:01:43");
    EXPECT_EQ(ToText(SolarTermMoment(2100, 22)), "2100-12-22 03:52:20");
}

// The published moments that fix the table's precision: the 1901 and 2000 rows and 1880's 小寒, to the
// second. The 2024 row and the 2048 and 2079 moments are those of the measured and predicted Earth
// rotation, 19 s, 51 s and 96 s later than an older extrapolation of delta-T put them.
TEST(Calendar, SolarTermTableMatchesTheReferenceMoments) {
    struct Row {
        int term;
        const char* y1901;
        const char* y2000;
        const char* y2024;
    };
    const Row rows[] = {
        {1, "01-06 07:53:30", "01-06 09:00:41", "01-06 04:49:21"},
        {2, "01-21 01:16:34", "01-21 02:23:02", "01-20 22:07:19"},
        {3, "02-04 19:39:59", "02-04 20:40:23", "02-04 16:27:06"},
        {4, "02-19 15:45:01", "02-19 16:33:17", "02-19 12:13:09"},
        {5, "03-06 14:10:59", "03-05 14:42:39", "03-05 10:22:45"},
        {6, "03-21 15:23:42", "03-20 15:35:15", "03-20 11:06:23"},
        {12, "06-22 11:27:55", "06-21 09:47:42", "06-21 04:50:58"},
        {15, "08-08 14:46:14", "08-07 13:02:59", "08-07 08:09:15"},
        {23, "12-08 02:52:46", "12-07 03:37:02", "12-06 23:17:01"},
        {24, "12-22 20:36:43", "12-21 21:37:25", "12-21 17:20:33"},
    };
    auto moment = [](int year, int term) {
        const SolarTermRecord* r = SolarTermRecordOf(year, term);
        char text[32];
        std::snprintf(text, sizeof text, "%02d-%02d %02d:%02d:%02d", r->month, r->day, r->hour, r->minute, r->second);
        return std::string(text);
    };
    for (const Row& row : rows) {
        EXPECT_EQ(moment(1901, row.term), row.y1901) << row.term;
        EXPECT_EQ(moment(2000, row.term), row.y2000) << row.term;
        EXPECT_EQ(moment(2024, row.term), row.y2024) << row.term;
    }
    EXPECT_EQ(moment(1880, 1), "01-06 05:41:45");
    EXPECT_EQ(moment(2048, 3), "02-04 12:04:36");
    EXPECT_EQ(moment(2079, 24), "12-22 01:44:48");
    EXPECT_EQ(SolarTermRecordOf(1879, 1), nullptr);
    EXPECT_EQ(SolarTermRecordOf(2101, 1), nullptr);
}

// Every year's terms lie in that year, in order, about 15 days apart, at valid times of day.
TEST(Calendar, SolarTermTableIsOrderedAndWellFormed) {
    for (int y = kSolarTermFirstYear; y <= kSolarTermLastYear; ++y) {
        long previous = -1;
        for (int t = 1; t <= 24; ++t) {
            const SolarTermRecord& r = *SolarTermRecordOf(y, t);
            ASSERT_EQ(r.month, (t + 1) / 2) << y << " term " << t;
            ASSERT_TRUE(r.day >= 1 && r.day <= 31 && r.hour < 24 && r.minute < 60 && r.second < 60) << y << " " << t;
            const long at = DayNumber(y, r.month, r.day) * 86400L + r.hour * 3600 + r.minute * 60 + r.second;
            if (previous >= 0) {
                ASSERT_GT(at - previous, 14 * 86400L) << y << " " << t;
                ASSERT_LT(at - previous, 16 * 86400L) << y << " " << t;
            }
            previous = at;
            EXPECT_EQ(TermOfDay(y, r.month, r.day), t);
        }
    }
}

// Day by day over the whole range: the lunar day counts on by one or a new month starts at day 1 after a
// 29- or 30-day month, the leap month follows its own month, and the day pillar steps through the cycle.
TEST(Calendar, ConsecutiveDaysStayContinuousOverTheWholeRange) {
    DateTime day{1901, 2, 19, 12, 0, 0};
    LunarDate previous = *SolarToLunar(day);
    CycleNumber previousDay = GanzhiNumbers(day)->day;
    int monthLength = 1;
    for (day = Normalized(DateTime{1901, 2, 20, 12, 0, 0}); day.year <= 2100; day = AddHours(day, 24)) {
        const auto lunar = SolarToLunar(day);
        ASSERT_TRUE(lunar.has_value()) << ToText(day);
        if (lunar->day == previous.day + 1) {
            EXPECT_EQ(lunar->month, previous.month);
            EXPECT_EQ(lunar->leap, previous.leap);
            ++monthLength;
        } else {
            ASSERT_EQ(lunar->day, 1) << ToText(day);
            ASSERT_TRUE(monthLength == 29 || monthLength == 30) << ToText(day);
            if (lunar->leap) {
                EXPECT_EQ(lunar->month, previous.month);
                EXPECT_EQ(LeapMonthOf(lunar->year), lunar->month);
            } else if (previous.month == 12) {
                EXPECT_EQ(lunar->year, previous.year + 1);
                EXPECT_EQ(lunar->month, 1);
            } else {
                EXPECT_EQ(lunar->month, previous.month + 1) << ToText(day);
            }
            monthLength = 1;
        }
        previous = *lunar;
        const CycleNumber dayPillar = GanzhiNumbers(day)->day;
        ASSERT_EQ(dayPillar, previousDay % 60 + 1) << ToText(day);
        previousDay = dayPillar;
    }
}

// Lunar new year's days as the published almanacs give them, from the published years and from the
// computed ones: each is day 1 of month 1 and follows the last day of month 12.
TEST(Calendar, SpringFestivalDatesAreTheFirstDayOfTheFirstMonth) {
    const char* const dates[] = {
        "1901-02-19", "1912-02-18", "1929-02-10", "1949-01-29", "1976-01-31", "1985-02-20", "2000-02-05",
        "2024-02-10", "2033-01-31", "2049-02-02", "2050-01-23", "2051-02-11", "2052-02-01", "2053-02-19",
        "2054-02-08", "2055-01-28", "2056-02-15", "2057-02-04", "2058-01-24", "2059-02-12", "2060-02-02",
        "2061-01-21", "2062-02-09", "2063-01-29", "2064-02-17", "2065-02-05", "2066-01-26", "2067-02-14",
        "2068-02-03", "2069-01-23", "2070-02-11", "2071-01-31", "2072-02-19", "2073-02-07", "2074-01-27",
        "2075-02-15", "2076-02-05", "2077-01-24", "2078-02-12", "2079-02-02", "2080-01-22", "2081-02-09",
        "2082-01-29", "2083-02-17", "2084-02-06", "2085-01-26", "2086-02-14", "2087-02-03", "2088-01-24",
        "2089-02-10", "2090-01-30", "2091-02-18", "2092-02-07", "2093-01-27", "2094-02-15", "2095-02-05",
        "2096-01-25", "2097-02-12", "2098-02-01", "2099-01-21", "2100-02-09",
    };
    for (const char* date : dates) {
        const DateTime day = At((std::string(date) + " 12:00:00").c_str());
        const auto lunar = SolarToLunar(day);
        ASSERT_TRUE(lunar.has_value()) << date;
        EXPECT_EQ(*lunar, (LunarDate{day.year, 1, 1, false})) << date;
        if (day.year == 1901) continue;
        const auto eve = SolarToLunar(AddHours(day, -24));
        ASSERT_TRUE(eve.has_value()) << date;
        EXPECT_EQ(eve->year, day.year - 1) << date;
        EXPECT_EQ(eve->month, 12) << date;
        EXPECT_GE(eve->day, 29) << date;
    }
}

// The three dates that the measured Earth rotation moves against an older extrapolation of delta-T: 春分
// of 2084 passes midnight, and two new moons just before midnight fall after it, so their months start
// a day later and the months before them have 30 days.
TEST(Calendar, DatesThatLieNearMidnightFollowTheMeasuredRotation) {
    EXPECT_EQ(ToText(SolarTermMoment(2084, 4)), "2084-03-20 00:00:24");
    EXPECT_EQ(*SolarToLunar({2057, 9, 28, 12}), (LunarDate{2057, 8, 30, false}));
    EXPECT_EQ(*SolarToLunar({2057, 9, 29, 12}), (LunarDate{2057, 9, 1, false}));
    EXPECT_EQ(*SolarToLunar({2097, 8, 7, 12}), (LunarDate{2097, 6, 30, false}));
    EXPECT_EQ(*SolarToLunar({2097, 8, 8, 12}), (LunarDate{2097, 7, 1, false}));
}

TEST(Calendar, CycleTextsAndNayin) {
    EXPECT_EQ(GanzhiText(1), "甲子");
    EXPECT_EQ(GanzhiText(38), "辛丑");
    EXPECT_EQ(GanzhiText(60), "癸亥");
    EXPECT_EQ(GanzhiText(0), "");
    EXPECT_EQ(GanzhiText(61), "");
    for (CycleNumber n = 1; n <= 60; ++n) EXPECT_EQ(CycleNumberOf(GanzhiText(n)), n);
    EXPECT_EQ(NayinOf("甲子"), "海中金");
    EXPECT_EQ(NayinOf("乙丑"), "海中金");
    EXPECT_EQ(NayinOf("壬寅"), "金泊金");
    EXPECT_EQ(NayinOf("癸亥"), "大海水");
    EXPECT_EQ(NayinOf("甲乙"), "");
    EXPECT_EQ(NayinOf("甲丑"), ""); // stem and branch of unlike parity never pair
    EXPECT_EQ(NayinOf(""), "");
}
