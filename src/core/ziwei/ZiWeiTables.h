#pragma once
// The fixed tables of the Zi Wei Dou Shu chart. Positions are branch numbers 1 (子) … 12 (亥), stems
// 1 (甲) … 10 (癸); texts are UTF-8 whose GBK widths the text grid relies on.
#include <string_view>
#include <utility>

namespace seldora {

inline constexpr int kZiWeiStarCount = 62;

// Brings any integer into 1..12 by whole turns of the twelve palaces (0 → 12, 13 → 1, −3 → 9).
constexpr int WrapBranch(int n) { return ((n - 1) % 12 + 12) % 12 + 1; }

// Star 1 紫微 … 62 天寿; "" outside 1..62.
const char* ZiWeiStarName(int star);
// The star with this plain name; 0 for any other text.
int ZiWeiStarNumber(std::string_view name);
// The chart detail from which a star is placed: 0 for stars 1–26, 1 for 27–31, 2 for 32–62.
int ZiWeiStarLevel(int star);

// "命  宫", "父母宫", … "兄弟宫": the k-th palace name (k = 0 … 11) going forward from 命宫; six bytes each.
const char* PalaceName(int k);

// The bureau of 命宫 from its stem and branch, such as "土五局(屋上土)"; "" out of range.
std::string_view BureauText(int stem, int branch);
// 2 水, 3 木, 4 金, 5 土, 6 火 from the first character of a bureau text; 0 for any other text.
int BureauNumberOf(std::string_view bureau);

// 命主 by the branch of 命宫 and 身主 by the branch of the lunar year; six-byte texts such as "火  星".
const char* MingZhuOf(int branch);
const char* ShenZhuOf(int yearBranch);

// The four transformations: kind 0 禄, 1 权, 2 科, 3 忌. The star the year stem gives the kind, and its suffix.
int SiHuaStar(int yearStem, int kind);
const char* SiHuaSuffix(int kind);

// The palace of 紫微 for bureau number 2..6 and lunar day 1..30, by the division rule; 0 outside.
int ZiWeiPosition(int bureau, int lunarDay);

// Year-stem tables (by stem 1..10), year-branch tables (by branch 1..12) and month tables (by lunar
// month 1..12) of the stars placed by lookup.
enum class StemTable { TianKui, TianYue, LuCun, TianGuan, TianFu };
enum class BranchTable { XianChi, GuChen, GuaSu, HuaGai, JieSha, FeiLian, DaHao, PoSui };
enum class MonthTable { TianMa, TianWu, TianYue, YinSha };
int StemTableBranch(StemTable table, int yearStem);
int BranchTableBranch(BranchTable table, int yearBranch);
int MonthTableBranch(MonthTable table, int lunarMonth);

// The 岁前 and 博士 rings: the k-th label (k = 0 … 11) from the ring's start.
const char* SuiQianLabel(int k);
const char* BoShiLabel(int k);

// 截空 as stored for a year stem: the first branch is 正空 for a yang stem, the second for a yin stem.
std::pair<int, int> JieKongPair(int yearStem);

// "长生", "沐浴", … "  养": the k-th of the twelve stages, four bytes each.
const char* StageName(int k);
// The palace where 长生 falls for bureau number 2..6; 0 otherwise.
int StageStart(int bureau);

// The brightness of star 1..26 in a palace: "庙", "旺", "平", "陷", two ASCII spaces or a full-width space.
const char* BrightnessOf(int star, int branch);

} // namespace seldora
