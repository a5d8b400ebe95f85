#include "core/app/BabyProfile.h"
#include "core/calendar/ElementProfile.h"
#include "core/calendar/FavourableElement.h"

#include <gtest/gtest.h>

using namespace seldora;

namespace {

std::string StrengthTexts(const std::array<float, 5>& s) {
    std::string text;
    for (int i = 0; i < 5; ++i) text += std::string(i ? " " : "") + kElements[i] + NumberText(s[i]);
    return text;
}

} // namespace

// Birth moments whose whole analysis is known.
struct ProfileCase {
    DateTime birth;
    const char* strengths; // 金 木 水 火 土
    const char* dayMaster;
    const char* same;
    const char* sameTotal;
    const char* opposite;
    const char* oppositeTotal;
    const char* difference;
    const char* verdict;
    const char* favourable;
    const char* unfavourable;
};

void PrintTo(const ProfileCase& c, std::ostream* out) { *out << ToText(c.birth); }

class Profiles : public testing::TestWithParam<ProfileCase> {};

TEST_P(Profiles, WeighTheElementsAndNameTheFavourable) {
    const ProfileCase& c = GetParam();
    const ElementProfile p = ComputeElementProfile(c.birth);
    EXPECT_EQ(StrengthTexts(p.strengths), c.strengths);
    EXPECT_EQ(p.dayMaster, c.dayMaster);
    EXPECT_EQ(p.sameSide, c.same);
    EXPECT_EQ(p.sameTotal, c.sameTotal);
    EXPECT_EQ(p.oppositeSide, c.opposite);
    EXPECT_EQ(p.oppositeTotal, c.oppositeTotal);
    EXPECT_EQ(p.difference, c.difference);
    EXPECT_EQ(p.verdict, c.verdict);
    EXPECT_EQ(p.favourable, c.favourable);
    EXPECT_EQ(p.unfavourable, c.unfavourable);
}

INSTANTIATE_TEST_SUITE_P(
    ElementProfile, Profiles,
    testing::Values(
        // Strong: the only weak opposite element; 土 and 火 tie for the unfavourable, 火 comes first.
        ProfileCase{{2000, 1, 1, 12}, "金0 木1.2 水1.2 火3 土3", "土", "土火", "6", "木水金", "2.4", "3.6",
                    "八字过强", "金", "火"},
        // Weak: the weak same-side element.
        ProfileCase{{1990, 6, 15, 10}, "金2.3 木0.3 水2.7 火3.24 土0", "金", "金土", "2.3", "火木水", "6.24",
                    "-3.94", "八字过弱", "土", "火"},
        // Strong with no opposite element below 0.5 (土 is exactly 0.5): the weakest opposite one.
        ProfileCase{{2014, 1, 1, 1}, "金2.2 木1.2 水4.32 火0.7 土0.5", "水", "水金", "6.52", "土火木", "2.4",
                    "4.12", "八字过强", "土", "水"},
        ProfileCase{{2024, 2, 10, 8}, "金0 木4.104 水0.6 火1.56 土2.65", "木", "木水", "4.704", "金土火",
                    "4.21", "0.494", "八字基本平衡", "金", "木"},
        ProfileCase{{1984, 2, 4, 22}, "金0.228 木2.014 水4.29 火0 土2.2", "土", "土火", "2.2", "木水金",
                    "6.532", "-4.332", "八字过弱", "火", "水"}));

TEST(ElementProfile, BoundaryDifferencesFallIntoTheLowerClass) {
    const std::pair<float, const char*> cases[] = {
        {-2.5f, "八字过弱"}, {-2.0f, "八字过弱"},     {-1.0f, "八字偏弱"},     {-0.5f, "八字偏弱"},
        {-0.2f, "八字基本平衡"}, {-5e-8f, "八字平衡"}, {0.0f, "八字平衡"},      {5e-8f, "八字平衡"},
        {0.3f, "八字基本平衡"},  {0.5f, "八字基本平衡"}, {1.0f, "八字偏强"},     {2.0f, "八字偏强"},
        {2.0001f, "八字过强"},
    };
    for (const auto& [d, verdict] : cases) EXPECT_STREQ(VerdictOf(d), verdict) << d;
}

// Charts built from chosen strengths, for the rules the real dates above do not reach.
TEST(ElementProfile, FavourableAndUnfavourableRules) {
    struct Case {
        const char* label;
        int dayMaster;
        std::array<float, 5> strengths; // 金 木 水 火 土
        const char* verdict;
        const char* favourable;
        const char* unfavourable;
    };
    const Case cases[] = {
        {"balanced: the weaker same-side element", 4, {1, 1, 1, 1, 2}, "八字平衡", "火", "金"},
        {"balanced, equal pair: both", 4, {1, 1, 1, 1.5f, 1.5f}, "八字平衡", "土火", "金"},
        {"weak, equal pair: 水's pair text lists 金 first; the harmful one is of the other side", 2, {1, 1, 1, 1, 1},
         "八字偏弱", "金水", "木"},
        {"strong, no weak: the tie order decides", 0, {5, 1, 1, 1, 1}, "八字过强", "木", "金"},
        {"strong: weak elements in append order; 金 is as strong but not of the same side", 4, {3, 0.2f, 0.1f, 3, 3},
         "八字过强", "木水", "火"},
        {"weak: weak same-side elements in append order", 3, {2, 0.4f, 2, 0.3f, 2}, "八字过弱", "火木", "金"},
        {"weak, none weak: the pair comparison", 1, {2, 1, 0.6f, 1, 2}, "八字过弱", "水", "金"},
    };
    for (const Case& c : cases) {
        const ElementProfile p = ProfileFromStrengths(c.dayMaster, c.strengths);
        EXPECT_EQ(p.verdict, c.verdict) << c.label;
        EXPECT_EQ(p.favourable, c.favourable) << c.label;
        EXPECT_EQ(p.unfavourable, c.unfavourable) << c.label;
    }
}

TEST(ElementProfile, DetailTextsListTheSidesInTheirOwnOrder) {
    const ElementProfile earth = ComputeElementProfile({2000, 1, 1, 12});
    EXPECT_EQ(earth.sameDetail, "土 3，火 3， 共计 6 分");
    EXPECT_EQ(earth.oppositeDetail, "木 1.2，水 1.2， 金 0， 共计 2.4 分");
    // 木's opposite side reads 金土火 but its detail lists 火 first; 火's same-side detail lists 木 first.
    const ElementProfile wood = ProfileFromStrengths(1, {0.5f, 1, 2, 3, 4});
    EXPECT_EQ(wood.oppositeSide, "金土火");
    EXPECT_EQ(wood.oppositeDetail, "火 3，金 0.5， 土 4， 共计 7.5 分");
    const ElementProfile fire = ProfileFromStrengths(3, {0.5f, 1, 2, 3, 4});
    EXPECT_EQ(fire.sameDetail, "木 1，火 3， 共计 4 分");
}

TEST(ElementProfile, SinglePrecisionSumsPrintWithSixDigits) {
    EXPECT_EQ(NumberText(1.2f), "1.2");
    EXPECT_EQ(NumberText(3.0f), "3");
    EXPECT_EQ(NumberText(-3.94f), "-3.94");
    EXPECT_EQ(NumberText(0.0f), "0");
    EXPECT_EQ(NumberText(1234567.0f), "1.23457e+06");
}

TEST(ElementProfile, OutsideTheCalendarEverythingIsEmptyButTheZeroTotals) {
    for (const DateTime& birth : {DateTime{1900, 6, 1, 12}, DateTime{1901, 2, 1, 12}, DateTime{2101, 3, 1, 12}}) {
        const ElementProfile p = ComputeElementProfile(birth);
        EXPECT_EQ(p.texts(), (std::array<std::string, 11>{"", "", "0", "", "0", "0", "", "", "", "", ""}));
        EXPECT_EQ(p.strengths, (std::array<float, 5>{}));
    }
}

TEST(ElementProfile, FavourableOfBirthReadsTheProfileHourAndMinute) {
    struct Case {
        const char *year, *month, *day, *hour, *minute, *favourable;
    };
    const Case cases[] = {
        {"2000", "01", "01", "12", "59", "金"},
        {"1990", "06", "15", "10", "59", "土"},
        {"1800", "06", "15", "10", "59", ""},
        // 立春 2021 came at 22:58: 22:00 still has the rat year's 丑 month, 22:59 the ox year's 寅 month.
        {"2021", "02", "03", "22", "00", "木"},
        {"2021", "02", "03", "22", "59", "土"},
    };
    for (const Case& c : cases) {
        BabyProfile p;
        p.year = c.year;
        p.month = c.month;
        p.day = c.day;
        p.hour = c.hour;
        p.minute = c.minute;
        EXPECT_EQ(FavourableElementOfBirth(p), c.favourable) << c.year << c.month << c.day << c.hour << c.minute;
    }
}

// The harmful element is never one of the favourable ones, over births spread at random across the
// calendar to the minute; 1981-11-10 13:00 once named 金 both.
TEST(ElementProfile, TheUnfavourableElementIsNeverAFavourableOne) {
    std::uint64_t state = 32;
    const auto next = [&state](std::uint64_t bound) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::int64_t>((state >> 33) % bound);
    };
    const std::int64_t first = DayNumber(1901, 2, 19), days = DayNumber(2101, 1, 1) - first;
    std::vector<DateTime> births = {{1981, 11, 10, 13}};
    while (births.size() < 100000) {
        DateTime birth = DateOfDayNumber(first + next(days));
        birth.hour = static_cast<int>(next(24));
        birth.minute = static_cast<int>(next(60));
        births.push_back(birth);
    }
    for (const DateTime& birth : births) {
        const ElementProfile p = ComputeElementProfile(birth);
        ASSERT_EQ(p.unfavourable.size(), 3u) << ToText(birth);
        ASSERT_EQ(p.favourable.find(p.unfavourable), std::string::npos) << ToText(birth) << " " << p.favourable;
    }
}

// Across the calendar's range every chart names a day master, a favourable element made of its table's
// elements and one unfavourable element, and its totals add up to the five strengths.
TEST(ElementProfile, EveryChartInRangeIsComplete) {
    const std::string elements = "金木水火土";
    for (std::int64_t day = 49; day < DayNumber(2101, 1, 1); day += 5) {
        DateTime birth = DateOfDayNumber(day);
        birth.hour = static_cast<int>(day % 24);
        const ElementProfile p = ComputeElementProfile(birth);
        ASSERT_EQ(p.dayMaster.size(), 3u) << ToText(birth);
        ASSERT_TRUE(p.favourable.size() >= 3 && p.favourable.size() <= 9) << ToText(birth);
        for (size_t i = 0; i < p.favourable.size(); i += 3)
            ASSERT_NE(elements.find(p.favourable.substr(i, 3)), std::string::npos) << ToText(birth);
        ASSERT_EQ(p.unfavourable.size(), 3u) << ToText(birth);
        float sum = 0;
        for (float s : p.strengths) sum += s;
        ASSERT_NEAR(p.sameValue + p.oppositeValue, sum, 1e-4) << ToText(birth);
    }
}
