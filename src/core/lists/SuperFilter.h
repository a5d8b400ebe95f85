#pragma once
// The super filter: the stored names of a surname above a minimum score, optionally of one mode, kept
// when they satisfy the ticked conditions, tested in this order: elements, strokes, pinyin, pleasing
// tones, a character the given name must contain, a fixed generation character.
#include "core/generation/GenerationMode.h"
#include "core/lists/ElementOptions.h"
#include "core/lists/FilterRun.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace seldora {

// FilterMode: the mode a super filter restricts to, fixed when its window is made from the mode chosen on
// the main window, with the caption its label shows. English names and nicknames are not stored, so they
// give nullopt: the window then keeps the mode of the window before it and shows kDefaultModeCaption.
struct FilterMode {
    std::string text;    // "经典", "高分", "明星", "诗词" or "组合"
    std::string caption; // "经典模式", "高分模式", "明星字库", "诗词模式" or "组合模式"
};
std::optional<FilterMode> FilterModeOf(GenerationMode chosen);
inline constexpr const char* kDefaultModeCaption = "经典模式";

// The items of the minimum-score box, and the text it starts with.
const std::vector<std::string>& MinimumScoreItems();
inline constexpr const char* kDefaultMinimumScore = "60";

// The minimum score as typed: a decimal number, spaces around it allowed; nullopt for anything else.
std::optional<double> ParseMinimumScore(std::string_view text);

// Which stroke counts the stroke ranges read: none (the ranges are then ignored), the ordinary ones
// ("简体笔画") or the Kangxi ones ("康熙笔画").
enum class StrokeKind { None, Plain, Kangxi };

struct StrokeRange {
    bool ticked = false;
    int minimum = 5;
    int maximum = 10;
};

// The refusal of a ticked range whose ends are the wrong way round; "" for a range that can match.
inline constexpr const char* kReversedRange = "最小值不能大于最大值";
std::string StrokeRangeProblem(const StrokeRange& range);

struct PinyinCondition {
    bool ticked = false;
    std::string text; // as typed; spaces, case, tone marks and the spelling of ü do not matter
};

// The fixed generation character: none, or the given name's first or last character.
enum class GenerationCharPosition { None, Second, Third };

struct SuperFilterConditions {
    double minimumScore = 60;      // names score strictly above it
    // The mode restriction: only names whose mode contains this text (the filter mode; an empty one
    // restricts nothing).
    std::optional<std::string> modeOnly;
    ElementOptions elements;
    StrokeKind strokeKind = StrokeKind::None;
    StrokeRange secondStrokes, thirdStrokes, totalStrokes;
    PinyinCondition secondPinyin, thirdPinyin, givenPinyin;
    bool pleasingTones = false;    // 平仄搭配
    std::string mustContain;       // the given name must contain it (spaces removed)
    GenerationCharPosition generationPosition = GenerationCharPosition::None;
    std::string generationChar;    // for Second or Third (spaces removed)
};

// The stroke choices of the window: "1" to "30" for one character, "1" to "80" for the whole name.
inline constexpr int kCharStrokeLimit = 30;
inline constexpr int kTotalStrokeLimit = 80;

// The number a stroke text reads as: its leading digits, 0 when it has none.
int LeadingNumber(std::string_view text);
// The stroke values the ranges compare, from a stroke text such as "7-12-8": the character at `index`
// (0 for the first; 0 strokes where the text has no such character) and the sum of all characters. The
// second and third characters of the window are the given name's first and second, at index 1 and 2
// after a one-character surname and at 2 and 3 after a two-character one.
int CharStrokes(std::string_view strokeText, size_t index);
int TotalStrokes(std::string_view strokeText);

// A run over the stored names of `surname` (spaces removed by the caller).
FilterRun SuperFilterRun(NameDatabase& database, const std::string& surname, SuperFilterConditions conditions);

// RunSuperFilter: the whole run at once, best score first.
std::vector<NameRecord> RunSuperFilter(NameDatabase& database, const std::string& surname,
                                       const SuperFilterConditions& conditions);

} // namespace seldora
