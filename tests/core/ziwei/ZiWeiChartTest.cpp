#include "core/ziwei/ZiWeiAnnotation.h"
#include "core/ziwei/ZiWeiChart.h"
#include "core/text/Gbk.h"
#include "support/ZiWeiBirth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace seldora;
using namespace seldora::test;

namespace {

int Branch(const char* text) { return BranchIndexOf(text); }

int PlacedStars(const ZiWeiChart& c) {
    int count = 0;
    for (const PalaceCell& cell : c.cells) count += static_cast<int>(cell.stars.size());
    return count;
}

// The first finished chart, scanning the days from `from` at every hour, that satisfies the predicate.
std::optional<ZiWeiChart> FirstChart(const char* from, int days, int chartDetail, int starDetail,
                                     const std::function<bool(const ZiWeiChart&)>& wanted) {
    const ZiWeiInput start = ZiWeiBirth(from);
    const std::int64_t first = DayNumber(start.birth.year, start.birth.month, start.birth.day);
    for (std::int64_t d = first; d < first + days; ++d) {
        for (int hour = 0; hour < 24; hour += 2) {
            ZiWeiInput input = start;
            input.birth = DateOfDayNumber(d);
            input.birth.hour = hour;
            input.chartDetail = chartDetail;
            input.starDetail = starDetail;
            auto chart = BuildZiWeiChart(input);
            if (chart && wanted(*chart)) return chart;
        }
    }
    return std::nullopt;
}

} // namespace

TEST(ZiWeiChart, MaleBornAtNoonOnMay20th1990) {
    const ZiWeiChart c = FinishedChart(ZiWeiBirth("1990-05-20 12"));
    EXPECT_EQ(c.lunar, (LunarDate{1990, 4, 26, false}));
    EXPECT_EQ(c.yearStem, StemIndexOf("庚"));
    EXPECT_EQ(c.yearBranch, Branch("午"));
    EXPECT_EQ(c.hourBranch, Branch("午"));
    EXPECT_TRUE(c.forward); // 阳男
    EXPECT_EQ(c.mingPalace, Branch("亥"));
    EXPECT_EQ(c.bodyPalace, Branch("亥"));
    EXPECT_EQ(c.cell(Branch("亥")).field(2), "命◆身");
    EXPECT_EQ(c.cell(Branch("亥")).field(1), "4"); // 丁
    EXPECT_EQ(c.bureau, "土五局(屋上土)");
    EXPECT_EQ(c.bureauNumber, 5);
    EXPECT_EQ(c.star(ZiWeiStarNumber("紫微")).palace, Branch("亥"));
    EXPECT_EQ(c.star(ZiWeiStarNumber("天府")).palace, Branch("巳"));
    EXPECT_EQ(c.cell(Branch("亥")).field(3), "5-14   ");
    EXPECT_EQ(c.cell(Branch("子")).field(3), "15-24  ");
    EXPECT_EQ(c.cell(Branch("戌")).field(3), "115-124");
    EXPECT_EQ(c.mingZhu, "巨门星");
    EXPECT_EQ(c.shenZhu, "火  星");
    // The palace names run forward from 命宫 亥: 子 is 父母宫, 戌 兄弟宫.
    EXPECT_EQ(c.cell(Branch("子")).field(2), "父母宫");
    EXPECT_EQ(c.cell(Branch("戌")).field(2), "兄弟宫");
    // 庚: 太阳禄 武曲权 太阴科 天同忌.
    EXPECT_EQ(c.star(ZiWeiStarNumber("太阳")).transformation, "禄");
    EXPECT_EQ(c.star(ZiWeiStarNumber("天同")).transformation, "忌");
    // The rings: 岁前 from the year branch 午, 博士 from 禄存 (申 for 庚) going forward.
    EXPECT_EQ(c.cell(Branch("午")).field(17), "太岁");
    EXPECT_EQ(c.cell(Branch("亥")).field(17), "小耗");
    EXPECT_EQ(c.cell(Branch("申")).field(16), "博士");
    EXPECT_EQ(c.cell(Branch("亥")).field(16), "小耗");
}

TEST(ZiWeiChart, LeapMonthCountsAsItsNumberAndAYangWomanRunsBackward) {
    const ZiWeiChart c = FinishedChart(ZiWeiBirth("2020-05-23 0", true));
    EXPECT_TRUE(c.lunar.leap);
    EXPECT_EQ(c.lunar.day, 1);
    EXPECT_EQ(c.month, 4);
    EXPECT_EQ(c.yearStem, StemIndexOf("庚"));
    EXPECT_FALSE(c.forward); // 阳女
    EXPECT_EQ(c.mingPalace, Branch("巳"));
    EXPECT_EQ(c.cell(Branch("巳")).field(3), "4-13   ");
    EXPECT_EQ(c.cell(Branch("辰")).field(3), "14-23  ");
    EXPECT_EQ(c.cell(Branch("午")).field(3), "114-123");
    EXPECT_EQ(c.bureau, "金四局(白蜡金)");
    EXPECT_EQ(c.star(ZiWeiStarNumber("紫微")).palace, Branch("亥"));
}

TEST(ZiWeiChart, HourTwentyThreeIsZiOfTheEnteredDay) {
    const ZiWeiChart c = FinishedChart(ZiWeiBirth("2016-01-01 23"));
    EXPECT_EQ(c.hourBranch, Branch("子"));
    EXPECT_EQ(c.day, 22);
    EXPECT_EQ(c.yearStem, StemIndexOf("乙"));
    EXPECT_EQ(c.yearBranch, Branch("未"));
    EXPECT_FALSE(c.forward); // 阴男
    EXPECT_EQ(c.bureau, "火六局(霹雳火)");
    EXPECT_EQ(c.cell(WrapBranch(c.mingPalace - 1)).field(3), "16-25  ");

    // Hours 0 and 23 are both 子, hour 1 is 丑.
    EXPECT_EQ(FinishedChart(ZiWeiBirth("2016-01-01 0")).hourBranch, Branch("子"));
    EXPECT_EQ(FinishedChart(ZiWeiBirth("2016-01-01 1")).hourBranch, Branch("丑"));
}

TEST(ZiWeiChart, YearTurnsAtTheLunarNewYearWhileThePillarWaitsForLiChun) {
    const ZiWeiChart c = FinishedChart(ZiWeiBirth("1984-02-04 12"));
    EXPECT_EQ(c.yearStem, StemIndexOf("甲"));
    EXPECT_EQ(c.yearBranch, Branch("子"));
    EXPECT_EQ(GanzhiText(c.pillars.year), "癸亥");
}

TEST(ZiWeiChart, DetailDecidesTheStarsAndTheRings) {
    struct Case {
        int detail, stars;
        bool rings;
    };
    for (const Case& k : {Case{0, 26, false}, Case{1, 31, false}, Case{2, 62, false}, Case{3, 62, true}}) {
        const ZiWeiChart c = FinishedChart(ZiWeiBirth("1990-05-20 12", false, k.detail));
        EXPECT_EQ(PlacedStars(c), k.stars) << k.detail;
        int withPalace = 0;
        for (const ZiWeiStar& s : c.stars) withPalace += s.palace != 0;
        EXPECT_EQ(withPalace, k.stars) << k.detail;
        for (const PalaceCell& cell : c.cells) {
            EXPECT_EQ(cell.field(16) != "  ", k.rings) << k.detail;
            EXPECT_EQ(cell.field(17) != "  ", k.rings) << k.detail;
        }
    }
}

TEST(ZiWeiChart, EveryBirthOfTheCalendarGivesAConsistentChart) {
    // Every 13th day from 1901 to 2050 at a changing hour: the wrapped positions, the bureau and the placement.
    for (std::int64_t d = DayNumber(1901, 2, 19); d <= DayNumber(2050, 12, 31); d += 13) {
        ZiWeiInput input = ZiWeiBirth("2000-01-01 0", d % 2 == 0);
        input.birth = DateOfDayNumber(d);
        input.birth.hour = static_cast<int>(d % 24);
        const ZiWeiChart c = FinishedChart(input);
        ASSERT_GE(c.bureauNumber, 2) << ToText(input.birth);
        ASSERT_LE(c.bureauNumber, 6);
        for (const ZiWeiStar& s : c.stars) ASSERT_TRUE(s.palace >= 1 && s.palace <= 12) << s.name;
        // 天府 mirrors 紫微 across the 寅–申 axis.
        EXPECT_EQ(WrapBranch(c.star(1).palace + c.star(7).palace), 6);
        int named = 0;
        for (const PalaceCell& cell : c.cells) named += cell.field(2).size() == 9 || cell.field(2).size() == 8;
        EXPECT_EQ(named, 12);
    }
}

TEST(ZiWeiChart, ACrowdedPalaceKeepsItsSurplus) {
    // The eleventh star goes into field 14; beyond that the cell still lists every star.
    const auto eleven = FirstChart("2000-01-01 0", 400, 2, 3, [](const ZiWeiChart& c) {
        for (const PalaceCell& cell : c.cells)
            if (cell.stars.size() == 11) return true;
        return false;
    });
    ASSERT_TRUE(eleven.has_value());
    for (const PalaceCell& cell : eleven->cells) {
        if (cell.stars.size() == 11) {
            EXPECT_EQ(cell.field(14), eleven->star(cell.stars.back()).entry());
        }
    }

    const auto crowded = FirstChart("2000-01-01 0", 2000, 3, 3, [](const ZiWeiChart& c) {
        for (const PalaceCell& cell : c.cells)
            if (cell.stars.size() > 11) return true;
        return false;
    });
    ASSERT_TRUE(crowded.has_value());
    EXPECT_EQ(PlacedStars(*crowded), 62);
    for (const PalaceCell& cell : crowded->cells) {
        if (cell.stars.size() <= 11) continue;
        for (int f = kFirstStarField; f <= kLastStarField; ++f)
            EXPECT_EQ(cell.field(f), crowded->star(cell.stars[f - kFirstStarField]).entry());
        EXPECT_NE(cell.field(15), crowded->star(cell.stars[11]).entry()); // the stage stays where it is
    }
}

TEST(ZiWeiChart, RefusesMomentsItCannotChart) {
    struct Case {
        const char* birth;
        const char* message; // "" when the moment is charted
    };
    const Case cases[] = {
        {"2016-04-31 12", "公历 2016 年 4 月没有 31 日，请重新选择日期。"},
        {"2015-02-29 0", "公历 2015 年 2 月没有 29 日，请重新选择日期。"},
        {"2016-02-29 0", ""},
        {"2016-13-01 0", "公历 2016 年 13 月没有 1 日，请重新选择日期。"},
        {"2016-01-01 24", "出生时间的小时应在 0 到 23 之间。"},
        {"2016-01-01 12:60", "出生时间的分钟应在 0 到 59 之间。"},
        {"1901-02-18 12", "公历 1901-02-18 超出了农历换算的范围，无法排盘。"},
        {"1901-02-19 0", ""},
        {"2048-12-31 23", ""},
    };
    for (const Case& k : cases) {
        const ZiWeiInput input = ZiWeiBirth(k.birth);
        EXPECT_EQ(ZiWeiMomentProblem(input.birth), k.message) << k.birth;
        EXPECT_EQ(ComputeZiWeiChart(input).has_value(), *k.message == 0) << k.birth;
    }
}

TEST(ZiWeiAnnotation, VoidPairSwapsForYinStems) {
    struct Case {
        const char* birth;
        const char* stem;
        const char* zheng;
        const char* pang;
    };
    const Case cases[] = {
        {"1985-06-01 12", "乙", "未", "午"}, {"1990-05-20 12", "庚", "午", "未"},
        {"1984-06-01 12", "甲", "申", "酉"}, {"1989-06-01 12", "己", "酉", "申"},
        {"1983-06-01 12", "癸", "丑", "子"},
    };
    for (const Case& k : cases) {
        for (int detail = 0; detail <= 3; ++detail) {
            const ZiWeiChart c = FinishedChart(ZiWeiBirth(k.birth, false, 3, detail));
            EXPECT_EQ(c.yearStem, StemIndexOf(k.stem)) << k.birth;
            EXPECT_EQ(c.zhengKong, Branch(k.zheng)) << k.birth;
            EXPECT_EQ(c.pangKong, Branch(k.pang)) << k.birth;
        }
    }
}

TEST(ZiWeiAnnotation, StagesRunForwardFromTheBureausStart) {
    // 1990-05-20 12 is 土五局: 长生 at 申, the same for a woman, whose periods run the other way.
    for (bool female : {false, true}) {
        const ZiWeiChart c = FinishedChart(ZiWeiBirth("1990-05-20 12", female, 3, 1));
        EXPECT_EQ(c.cell(Branch("申")).field(15), "长生");
        EXPECT_EQ(c.cell(Branch("酉")).field(15), "沐浴");
        EXPECT_EQ(c.cell(Branch("亥")).field(15), "临官");
        EXPECT_EQ(c.cell(Branch("未")).field(15), "  养");
        for (const PalaceCell& cell : c.cells) EXPECT_EQ(GbkLength(cell.field(15)), 4);
    }
    for (const PalaceCell& cell : FinishedChart(ZiWeiBirth("1990-05-20 12", false, 3, 0)).cells)
        EXPECT_EQ(cell.field(15), "  ");
}

TEST(ZiWeiAnnotation, BrightnessFollowsTheStarDetail) {
    // 廉贞 in 申 in a 甲 year: 廉贞 takes 禄 and is 庙 there.
    const auto jia = FirstChart("1984-03-01 0", 300, 3, 2, [](const ZiWeiChart& c) {
        return c.yearStem == 1 && c.star(6).palace == Branch("申");
    });
    ASSERT_TRUE(jia.has_value());
    EXPECT_EQ(jia->star(6).entry(), "廉贞禄庙");
    const PalaceCell& shen = jia->cell(Branch("申"));
    EXPECT_NE(std::find(shen.fields.begin(), shen.fields.end(), "廉贞禄庙"), shen.fields.end());

    const auto xu = FirstChart("2000-03-01 0", 300, 3, 2, [](const ZiWeiChart& c) {
        return c.star(1).palace == Branch("戌") && c.star(1).transformation.empty();
    });
    ASSERT_TRUE(xu.has_value());
    EXPECT_EQ(xu->star(1).entry(), "紫微  ");

    const auto si = FirstChart("2000-03-01 0", 300, 3, 2, [](const ZiWeiChart& c) {
        return c.star(14).palace == Branch("巳") && c.star(14).transformation.empty();
    });
    ASSERT_TRUE(si.has_value());
    EXPECT_EQ(si->star(14).entry(), "破军　");

    // Detail 2 leaves 左辅 … 陀罗 bare, detail 3 adds theirs, 1 and 0 add none.
    const struct {
        int detail, lastBright;
    } cases[] = {{0, 0}, {1, 0}, {2, 14}, {3, 26}};
    for (const auto& k : cases) {
        const ZiWeiChart c = FinishedChart(ZiWeiBirth("1990-05-20 12", false, 3, k.detail));
        for (int s = 1; s <= kZiWeiStarCount; ++s) {
            const ZiWeiStar& star = c.star(s);
            EXPECT_EQ(star.brightness, s <= k.lastBright ? BrightnessOf(s, star.palace) : "") << s;
        }
    }
}

TEST(ZiWeiChart, EveryYearThePageOffersIsCharted) {
    // The page offers 1901–2100 and the lunar calendar reaches all of it, from its first day 1901-02-19.
    for (int year = 1901; year <= 2100; ++year) {
        const ZiWeiInput input = ZiWeiBirth((std::to_string(year) + "-06-15 12").c_str());
        EXPECT_EQ(ZiWeiMomentProblem(input.birth), "") << year;
        EXPECT_TRUE(BuildZiWeiChart(input).has_value()) << year;
    }
    // 2050-06-15 is 庚午 year, fourth month, day 26 again, as 1990-05-20 was: at the same hour the palaces
    // and stars are those of the 1990 chart; only the entered date and its pillars differ.
    const ZiWeiChart later = FinishedChart(ZiWeiBirth("2050-06-15 12"));
    const ZiWeiChart earlier = FinishedChart(ZiWeiBirth("1990-05-20 12"));
    EXPECT_EQ(later.lunar, (LunarDate{2050, 4, 26, false}));
    EXPECT_EQ(later.bureau, "土五局(屋上土)");
    EXPECT_EQ(later.mingPalace, BranchIndexOf("亥"));
    for (int b = 1; b <= 12; ++b) EXPECT_EQ(later.cell(b).fields, earlier.cell(b).fields) << b;
    EXPECT_EQ(GanzhiText(later.pillars.month), "壬午");
    EXPECT_EQ(ZiWeiMomentProblem(ZiWeiBirth("2050-12-31 23").birth), "");
    EXPECT_EQ(ZiWeiMomentProblem(ZiWeiBirth("2100-12-31 23").birth), "");
}
