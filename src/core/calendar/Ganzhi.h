#pragma once
// Heavenly stems, earthly branches and the sexagenary cycle.
#include <cstdint>
#include <string>
#include <string_view>

namespace seldora {

// A place 1..60 in the sexagenary cycle (1 = 甲子, 60 = 癸亥); 0 = no value.
using CycleNumber = std::int32_t;

// Stem 1..10 (甲 … 癸) and branch 1..12 (子 … 亥) of a cycle number 1..60.
constexpr int StemOf(CycleNumber n) { return (n - 1) % 10 + 1; }
constexpr int BranchOf(CycleNumber n) { return (n - 1) % 12 + 1; }

// The cycle number with this stem and branch; 0 when the pair never occurs (stem and branch of unlike
// parity) or an index is out of range.
CycleNumber CycleOf(int stem, int branch);

// The element of a stem 1..10 and of a branch 1..12 as an index 0..4 in 金 木 水 火 土; -1 out of range.
int StemElement(int stem);
int BranchElement(int branch);

// "甲" … "癸" and "子" … "亥"; "" out of range.
const char* StemText(int stem);
const char* BranchText(int branch);

// 1..10 / 1..12 for a one-character text, 0 for any other text.
int StemIndexOf(std::string_view text);
int BranchIndexOf(std::string_view text);

// The stem-branch text of a cycle number ("甲子"); "" for a number outside 1..60.
std::string GanzhiText(CycleNumber n);

// The cycle number of a stem-branch text; 0 when the text is not one of the 60 pairs.
CycleNumber CycleNumberOf(std::string_view text);

// The nayin name of a stem-branch text ("海中金" for 甲子 and 乙丑); "" when the text is not one of the 60 pairs.
std::string NayinOf(std::string_view text);

} // namespace seldora
