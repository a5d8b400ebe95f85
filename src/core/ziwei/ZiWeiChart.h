#pragma once
// A Zi Wei Dou Shu birth chart: the twelve palaces with their stems, names and ten-year periods, the
// bureau, 命主 and 身主, the palaces of the 62 stars, the four transformations and the two rings.
// Built in three steps: ComputeZiWeiChart, AnnotateZiWeiChart (stages, 截空, brightness), PlaceStars.
#include "core/calendar/ChineseCalendar.h"
#include "core/ziwei/ZiWeiTables.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace seldora {

// How much the chart holds: 0 极简盘 (stars 1–26), 1 简盘 (1–31), 2 常见盘 (1–62), 3 完整盘 (1–62 and the
// 岁前 and 博士 rings).
using ChartDetail = int;
// What is added to it: 0 nothing, 1 the twelve stages, 2 and the brightness of stars 1–14, 3 and of 15–26.
using StarDetail = int;

struct ZiWeiInput {
    DateTime birth; // the entered date and hour, the minute as read; the second is 0
    bool isFemale = false;
    ChartDetail chartDetail = 3;
    StarDetail starDetail = 3;
};

struct ZiWeiStar {
    std::string name;           // the plain two-character name
    int palace = 0;             // branch number; 0 when the chart's detail leaves the star out
    std::string transformation; // "禄", "权", "科", "忌" or ""
    std::string brightness;     // "庙", "旺", "平", "陷", a two-byte blank, or "" when not annotated

    // The name followed by its suffixes, as the palace shows it.
    std::string entry() const { return name + transformation + brightness; }
};

inline constexpr int kPalaceFieldCount = 17;
inline constexpr int kFirstStarField = 4, kLastStarField = 14;

struct PalaceCell {
    // Fields 1 … 17 (field(1) is the stem number, field(2) the palace name, field(3) the 大限 range,
    // 4 … 14 star entries, 15 the stage, 16 the 博士 label, 17 the 岁前 label); each starts as "  ".
    std::array<std::string, kPalaceFieldCount> fields;
    // Every star placed here in placement order, the ones beyond the eleven star fields included.
    std::vector<int> stars;

    PalaceCell() { fields.fill("  "); }
    std::string& field(int number) { return fields[number - 1]; }
    const std::string& field(int number) const { return fields[number - 1]; }
};

struct ZiWeiChart {
    DateTime birth;
    bool isFemale = false;
    Pillars pillars;
    LunarDate lunar;
    int yearStem = 0, yearBranch = 0;             // of the lunar year
    int month = 0, day = 0, hourBranch = 0;        // lunar month (a leap month counts as its number), day
    bool forward = false;                          // 阳男 and 阴女
    int mingPalace = 0, bodyPalace = 0;            // 命宫 and 身宫
    std::string bureau;                            // such as "土五局(屋上土)"
    int bureauNumber = 0;                          // 2 … 6
    std::string mingZhu, shenZhu;                  // six-byte texts
    int zhengKong = 0, pangKong = 0;               // set by AnnotateZiWeiChart
    std::array<ZiWeiStar, kZiWeiStarCount> stars;  // stars[n - 1] is star n
    std::array<PalaceCell, 12> cells;              // cells[b - 1] is the palace of branch b

    ZiWeiStar& star(int number) { return stars[number - 1]; }
    const ZiWeiStar& star(int number) const { return stars[number - 1]; }
    PalaceCell& cell(int branch) { return cells[branch - 1]; }
    const PalaceCell& cell(int branch) const { return cells[branch - 1]; }
};

// Why a birth moment cannot be charted, as a message for the user; "" when it can. Refused: a date or
// time that does not exist (04-31, hour 24) and a date the lunar calendar does not convert.
std::string ZiWeiMomentProblem(const DateTime& birth);

// The chart of the input before annotation and placement; nullopt when ZiWeiMomentProblem refuses the
// birth moment. A chart detail or star detail outside 0..3 counts as 0.
std::optional<ZiWeiChart> ComputeZiWeiChart(const ZiWeiInput& input);

// Files the stars of the chart's detail into the cells in star order: fields 4 … 14 take the first eleven
// entries of a palace; every placed star is listed in its cell's `stars`.
void PlaceStars(ZiWeiChart& chart, ChartDetail detail);

// ComputeZiWeiChart, AnnotateZiWeiChart and PlaceStars with the input's details.
std::optional<ZiWeiChart> BuildZiWeiChart(const ZiWeiInput& input);

} // namespace seldora
