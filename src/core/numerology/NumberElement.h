#pragma once
// The element that a grid number carries, and the three-talent title read from the grids.
#include "core/numerology/FiveGrids.h"

#include <string>
#include <string_view>

namespace seldora {

// 0 木, 1 火, 2 土, 3 金, 4 水, 5 none: the element of a number as a small index, for tables indexed by it.
int ElementClassOfNumber(int number);
inline constexpr int kNoElementClass = 5;

// "木" for 1 and 2, "火" 3 and 4, "土" 5 and 6, "金" 7 and 8, "水" 9 and 10, after reducing a number of 11
// or more to its last digit (0 counting as 10); "" for 0, negatives and empty grids.
std::string_view ElementOfNumber(int number);
std::string_view ElementOfClass(int elementClass);

// The three-talent title: the elements of 天格, 人格 and 地格 ("木火火"); "" for empty grids.
std::string ThreeTalentsTitle(const FiveGrids& grids);

} // namespace seldora
