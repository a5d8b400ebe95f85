#include "core/ziwei/ZiWeiChart.h"

#include "core/ziwei/ZiWeiAnnotation.h"

#include <cstdio>

namespace seldora {

namespace {

int DaysInMonth(int year, int month) { return static_cast<int>(DayNumber(year, month + 1, 1) - DayNumber(year, month, 1)); }

std::string DateText(const DateTime& d) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

// The stems run forward from 寅, whose stem is the first-month stem of the year (甲己 丙, 乙庚 戊, 丙辛 庚,
// 丁壬 壬, 戊癸 甲), to 丑; so 子 and 丑 repeat the stems of 寅 and 卯.
int PalaceStem(int yearStem, int branch) {
    const int first = (yearStem - 1) % 5 * 2 + 3;
    return (first - 1 + (branch - 3 + 12) % 12) % 10 + 1;
}

// a-b with a = bureau + 10k, padded with spaces to seven bytes.
std::string DecadeText(int bureau, int k) {
    const int a = bureau + 10 * k;
    std::string text = std::to_string(a) + "-" + std::to_string(a + 9);
    text.resize(7, ' ');
    return text;
}

void FillPalaces(ZiWeiChart& c) {
    for (int b = 1; b <= 12; ++b) c.cell(b).field(1) = std::to_string(PalaceStem(c.yearStem, b));
    for (int k = 0; k < 12; ++k) c.cell(WrapBranch(c.mingPalace + k)).field(2) = PalaceName(k);
    // 身宫 keeps the first character of its palace name.
    std::string& body = c.cell(c.bodyPalace).field(2);
    body = body.substr(0, 3) + "◆身";
    for (int k = 0; k < 12; ++k)
        c.cell(WrapBranch(c.forward ? c.mingPalace + k : c.mingPalace - k)).field(3) = DecadeText(c.bureauNumber, k);
}

// 火星 and 铃星 by the triad of the year branch: 寅午戌, 申子辰, 巳酉丑, 亥卯未.
int FireStar(int yearBranch, int hour) {
    switch (yearBranch) {
    case 3: case 7: case 11: return hour + 1;
    case 9: case 1: case 5: return hour + 2;
    case 6: case 10: case 2: return hour + 3;
    default: return hour + 9;
    }
}

int BellStar(int yearBranch, int hour) {
    const bool fireTriad = yearBranch == 3 || yearBranch == 7 || yearBranch == 11;
    return fireTriad ? hour + 3 : hour + 10;
}

void PlaceEveryChartStars(ZiWeiChart& c) {
    const int m = c.month, h = c.hourBranch;
    const int z = ZiWeiPosition(c.bureauNumber, c.day);
    const int f = 6 - z;
    const int l = StemTableBranch(StemTable::LuCun, c.yearStem);
    const int palaces[26] = {z,     z - 1,  z - 3,  z - 4,  z - 5,  z - 8,  f,      f + 1,  f + 2,
                             f + 3, f + 4,  f + 5,  f + 6,  f + 10, m + 4,  12 - m, 12 - h, h + 4,
                             FireStar(c.yearBranch, h), BellStar(c.yearBranch, h),
                             StemTableBranch(StemTable::TianKui, c.yearStem),
                             StemTableBranch(StemTable::TianYue, c.yearStem), MonthTableBranch(MonthTable::TianMa, m),
                             l,     l + 1,  l - 1};
    for (int s = 1; s <= 26; ++s) c.star(s).palace = WrapBranch(palaces[s - 1]);
}

void PlaceSimpleChartStars(ZiWeiChart& c) {
    const int yb = c.yearBranch, m = c.month;
    const int hongLuan = 5 - yb, tianXing = m + 9;
    const int palaces[5] = {hongLuan, hongLuan + 6, tianXing, tianXing + 4,
                            BranchTableBranch(BranchTable::XianChi, yb)};
    for (int s = 27; s <= 31; ++s) c.star(s).palace = WrapBranch(palaces[s - 27]);
}

void PlaceCommonChartStars(ZiWeiChart& c) {
    const int ys = c.yearStem, yb = c.yearBranch, m = c.month, d = c.day, h = c.hourBranch;
    const int p = c.mingPalace, q = c.bodyPalace;
    const int palaces[31] = {StemTableBranch(StemTable::TianGuan, ys),
                             StemTableBranch(StemTable::TianFu, ys),
                             yb + 4,
                             12 - yb,
                             yb + 9,
                             12 - yb,
                             8 - yb,
                             yb + 6,
                             BranchTableBranch(BranchTable::GuChen, yb),
                             BranchTableBranch(BranchTable::GuaSu, yb),
                             BranchTableBranch(BranchTable::HuaGai, yb),
                             BranchTableBranch(BranchTable::JieSha, yb),
                             yb + 5,
                             BranchTableBranch(BranchTable::FeiLian, yb),
                             BranchTableBranch(BranchTable::DaHao, yb),
                             BranchTableBranch(BranchTable::PoSui, yb),
                             MonthTableBranch(MonthTable::TianWu, m),
                             MonthTableBranch(MonthTable::TianYue, m),
                             MonthTableBranch(MonthTable::YinSha, m),
                             13 - h,
                             h + 11,
                             h + 6,
                             h + 2,
                             c.star(15).palace + d - 1,
                             c.star(16).palace - d + 1,
                             c.star(17).palace + d - 2,
                             c.star(18).palace + d - 2,
                             c.forward ? p + 5 : p + 7,
                             c.forward ? p + 7 : p + 5,
                             p + yb - 1,
                             q + yb - 1};
    for (int s = 32; s <= 62; ++s) c.star(s).palace = WrapBranch(palaces[s - 32]);
}

void FillRings(ZiWeiChart& c) {
    for (int k = 0; k < 12; ++k) c.cell(WrapBranch(c.yearBranch + k)).field(17) = SuiQianLabel(k);
    const int luCun = c.star(24).palace;
    for (int k = 0; k < 12; ++k)
        c.cell(WrapBranch(c.forward ? luCun + k : luCun - k)).field(16) = BoShiLabel(k);
}

ChartDetail Clamped(int detail) { return detail >= 0 && detail <= 3 ? detail : 0; }

} // namespace

std::string ZiWeiMomentProblem(const DateTime& b) {
    if (b.month < 1 || b.month > 12 || b.day < 1 || b.day > DaysInMonth(b.year, b.month))
        return "公历 " + std::to_string(b.year) + " 年 " + std::to_string(b.month) + " 月没有 " +
               std::to_string(b.day) + " 日，请重新选择日期。";
    if (b.hour < 0 || b.hour > 23) return "出生时间的小时应在 0 到 23 之间。";
    if (b.minute < 0 || b.minute > 59 || b.second < 0 || b.second > 59) return "出生时间的分钟应在 0 到 59 之间。";
    if (!SolarToLunar(b)) return "公历 " + DateText(b) + " 超出了农历换算的范围，无法排盘。";
    return {};
}

std::optional<ZiWeiChart> ComputeZiWeiChart(const ZiWeiInput& input) {
    if (!ZiWeiMomentProblem(input.birth).empty()) return std::nullopt;
    const ChartDetail detail = Clamped(input.chartDetail);
    ZiWeiChart c;
    c.birth = input.birth;
    c.isFemale = input.isFemale;
    c.lunar = *SolarToLunar(input.birth);
    c.pillars = GanzhiNumbers(input.birth).value_or(Pillars{});
    for (int s = 1; s <= kZiWeiStarCount; ++s) c.star(s).name = ZiWeiStarName(s);

    // The year counts from the lunar new year here, not from 立春 as the year pillar does.
    c.yearStem = (c.lunar.year - 3) % 10 == 0 ? 10 : (c.lunar.year - 3) % 10;
    c.yearBranch = (c.lunar.year - 3) % 12 == 0 ? 12 : (c.lunar.year - 3) % 12;
    c.month = c.lunar.month;
    c.day = c.lunar.day;
    // Hours 23 and 0 are both 子; the lunar day stays that of the entered date.
    c.hourBranch = c.pillars.hour % 12 == 0 ? 12 : c.pillars.hour % 12;
    const bool yang = c.yearStem % 2 == 1;
    c.forward = yang != input.isFemale;

    c.mingPalace = WrapBranch(c.month + 3 - c.hourBranch);
    c.bodyPalace = WrapBranch(c.month + c.hourBranch + 1);
    c.bureau = BureauText(PalaceStem(c.yearStem, c.mingPalace), c.mingPalace);
    c.bureauNumber = BureauNumberOf(c.bureau);
    FillPalaces(c);
    c.mingZhu = MingZhuOf(c.mingPalace);
    c.shenZhu = ShenZhuOf(c.yearBranch);

    PlaceEveryChartStars(c);
    for (int kind = 0; kind < 4; ++kind) c.star(SiHuaStar(c.yearStem, kind)).transformation = SiHuaSuffix(kind);
    if (detail >= 1) PlaceSimpleChartStars(c);
    if (detail >= 2) PlaceCommonChartStars(c);
    if (detail == 3) FillRings(c);
    return c;
}

void PlaceStars(ZiWeiChart& chart, ChartDetail detail) {
    const int last = Clamped(detail) >= 2 ? 62 : Clamped(detail) == 1 ? 31 : 26;
    for (int s = 1; s <= last; ++s) {
        if (chart.star(s).palace == 0) continue; // computed for a smaller chart
        PalaceCell& cell = chart.cell(chart.star(s).palace);
        const int slot = kFirstStarField + static_cast<int>(cell.stars.size());
        if (slot <= kLastStarField) cell.field(slot) = chart.star(s).entry();
        cell.stars.push_back(s);
    }
}

std::optional<ZiWeiChart> BuildZiWeiChart(const ZiWeiInput& input) {
    auto chart = ComputeZiWeiChart(input);
    if (!chart) return std::nullopt;
    AnnotateZiWeiChart(*chart, input.starDetail);
    PlaceStars(*chart, input.chartDetail);
    return chart;
}

} // namespace seldora
