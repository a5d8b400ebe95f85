#include "core/ziwei/ZiWeiRendering.h"

#include "core/calendar/Ganzhi.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace seldora {

namespace {

const std::string kFw = "　"; // full-width space, two bytes

std::string Repeat(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

std::string Spaces(int count) { return std::string(static_cast<size_t>(count), ' '); }

// The k-th two-byte unit (k from 0) of a text whose wide characters are two bytes and whose ASCII
// characters come in pairs; two spaces beyond its end.
std::string GbkUnit(const std::string& text, int k) {
    size_t pos = 0;
    for (int unit = 0; pos < text.size(); ++unit) {
        const size_t start = pos;
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            pos = std::min(text.size(), pos + 2);
        } else {
            DecodeUtf8(text, pos);
        }
        if (unit == k) return text.substr(start, pos - start);
    }
    return "  ";
}

std::string FirstUnit(const std::string& text) { return GbkUnit(text, 0); }
// The last two bytes: the second unit of a four-byte label, the only unit of a blank.
std::string LastUnit(const std::string& text) { return GbkUnit(text, text == "  " ? 0 : 1); }

// The k-th line (k from 1) of the star columns: one two-byte unit of each of the ten shown star entries.
std::string StarLine(const ZiWeiChart& c, int branch, int k) {
    std::string line;
    for (int field = kFirstStarField; field < kLastStarField; ++field)
        line += GbkUnit(c.cell(branch).field(field) + Spaces(8), k - 1);
    return line;
}

struct Gaps {
    std::string a, b, c, d;
};

Gaps GapsOf(int branch) {
    switch (branch) {
    case 4: return {kFw + " ", " " + kFw, kFw + " ", kFw};             // 卯
    case 11: return {" " + kFw, " " + kFw, " " + kFw, "  "};            // 戌
    case 1: case 2: case 3: case 12: return {" " + kFw, " " + kFw, " " + kFw, kFw}; // the bottom row
    default: return {"   ", "   ", " " + kFw, kFw};
    }
}

// Field 1 read as a stem number; nothing for a text that is not 1 … 10.
std::string StemCharacter(const std::string& field) {
    const bool number = !field.empty() && field.size() <= 2 && field.find_first_not_of("0123456789") == std::string::npos;
    return number ? StemText(std::stoi(field)) : "";
}

std::string FirstNameLine(const ZiWeiChart& c, int branch) {
    const PalaceCell& cell = c.cell(branch);
    const Gaps g = GapsOf(branch);
    return FirstUnit(cell.field(16)) + FirstUnit(cell.field(17)) + g.a + cell.field(2) + g.b +
           FirstUnit(cell.field(15)) + StemCharacter(cell.field(1));
}

std::string SecondNameLine(const ZiWeiChart& c, int branch) {
    const PalaceCell& cell = c.cell(branch);
    const Gaps g = GapsOf(branch);
    return LastUnit(cell.field(16)) + LastUnit(cell.field(17)) + g.c + cell.field(3) + g.d +
           LastUnit(cell.field(15)) + BranchText(branch);
}

// Palaces by branch number: the top row 巳 午 未 申, the sides 辰 酉 and 卯 戌, the bottom row 寅 丑 子 亥.
constexpr int kTop[4] = {6, 7, 8, 9};
constexpr int kBottom[4] = {3, 2, 1, 12};
constexpr int kUpperLeft = 5, kUpperRight = 10, kLowerLeft = 4, kLowerRight = 11;

const std::string kBar = "│";

template <typename Piece> std::string RowOfFour(const int (&branches)[4], Piece piece) {
    std::string line = kBar;
    for (int b : branches) line += piece(b) + kBar;
    return line;
}

std::string Sides(const std::string& left, const std::string& centre, const std::string& right) {
    return kBar + left + kBar + centre + kBar + right + kBar;
}

std::string BranchOrBlank(int branch) { return branch ? BranchText(branch) : kFw; }

} // namespace

std::string ZiWeiPillarsText(const ZiWeiChart& c) {
    std::string text = "四柱  ";
    for (CycleNumber n : {c.pillars.year, c.pillars.month, c.pillars.day, c.pillars.hour})
        text += std::string(StemText(n % 10 == 0 ? 10 : n % 10)) + BranchText(n % 12 == 0 ? 12 : n % 12) + " ";
    return text;
}

std::string ZiWeiSolarText(const ZiWeiChart& c) {
    char text[64];
    std::snprintf(text, sizeof text, "%d-%02d-%02d %02d:%02d", c.birth.year, c.birth.month, c.birth.day, c.birth.hour,
                  c.birth.minute);
    return text;
}

std::string ZiWeiLunarText(const ZiWeiChart& c) {
    static const char* const kMonths[12] = {"正", "二", "三", "四", "五", "六", "七", "八", "九", "十", "冬", "腊"};
    static const char* const kDays[30] = {"初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
                                          "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
                                          "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};
    const std::string month = std::string(kMonths[(c.month - 1) % 12]) + "月" + kDays[(c.day - 1) % 30] + "日";
    // "闰" takes the place of the two trailing spaces.
    return std::string(StemText(c.yearStem)) + BranchText(c.yearBranch) + "年" +
           (c.lunar.leap ? "闰" + month : month + "  ");
}

std::string ZiWeiGenderLabel(const ZiWeiChart& c) {
    return std::string(c.yearStem % 2 == 1 ? "阳" : "阴") + (c.isFemale ? "女" : "男");
}

std::string RenderZiWeiChart(const ZiWeiChart& c) {
    const std::string fw10 = Repeat(kFw, 10), fw21 = Repeat(kFw, 21), sp42 = Spaces(42);
    const auto star = [&c](int k) { return [&c, k](int b) { return StarLine(c, b, k); }; };
    const auto first = [&c](int b) { return FirstNameLine(c, b); };
    const auto second = [&c](int b) { return SecondNameLine(c, b); };
    const auto blank = [&fw10](int) { return fw10; };

    std::vector<std::string> lines;
    lines.push_back("┌──────────┬──────────┬──────────┬──────────┐");
    for (int k = 1; k <= 4; ++k) lines.push_back(RowOfFour(kTop, star(k)));
    lines.push_back(RowOfFour(kTop, blank));
    lines.push_back(RowOfFour(kTop, first));
    lines.push_back(RowOfFour(kTop, second));
    lines.push_back("├──────────┼──────────┴──────────┼──────────┤");

    const auto upper = [&](int k, const std::string& centre) {
        lines.push_back(Sides(StarLine(c, kUpperLeft, k), centre, StarLine(c, kUpperRight, k)));
    };
    upper(1, fw21);
    upper(2, Spaces(6) + ZiWeiPillarsText(c) + Spaces(10));
    upper(3, fw10 + Spaces(3) + Repeat(kFw, 2) + " " + Repeat(kFw, 7));
    upper(4, "　　　阳历　" + ZiWeiSolarText(c) + Spaces(14));
    lines.push_back(Sides(FirstNameLine(c, kUpperLeft), sp42, FirstNameLine(c, kUpperRight)));
    lines.push_back(Sides(SecondNameLine(c, kUpperLeft), "　　　阴历　" + ZiWeiLunarText(c) + Repeat(kFw, 6),
                          SecondNameLine(c, kUpperRight)));
    lines.push_back("├──────────┤" + fw21 + "├──────────┤");

    const auto lower = [&](int k, const std::string& centre) {
        lines.push_back(Sides(StarLine(c, kLowerLeft, k), centre, StarLine(c, kLowerRight, k)));
    };
    lower(1, "　　　" + ZiWeiGenderLabel(c) + kFw + c.bureau + Repeat(kFw, 8));
    lower(2, sp42);
    lower(3, "      命主  " + c.mingZhu + "  身主  " + c.shenZhu + Spaces(10));
    lower(4, sp42);
    lines.push_back(Sides(fw10, "　　　正空在" + BranchOrBlank(c.zhengKong) + "　傍空在" + BranchOrBlank(c.pangKong) +
                                    Repeat(kFw, 9),
                          fw10));
    lines.push_back(Sides(FirstNameLine(c, kLowerLeft), fw21, FirstNameLine(c, kLowerRight)));
    lines.push_back(Sides(SecondNameLine(c, kLowerLeft), "             紫微斗数排盘参考             ",
                          SecondNameLine(c, kLowerRight)));
    lines.push_back("├──────────┼──────────┬──────────┼──────────┤");

    for (int k = 1; k <= 5; ++k) lines.push_back(RowOfFour(kBottom, star(k)));
    lines.push_back(RowOfFour(kBottom, blank));
    lines.push_back(RowOfFour(kBottom, first));
    lines.push_back(RowOfFour(kBottom, second));
    lines.push_back("└──────────┴──────────┴──────────┴──────────┘");

    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

} // namespace seldora
