#include "core/numerology/NumberElement.h"

#include <array>

namespace seldora {

namespace {
constexpr std::array<std::string_view, 6> kClassElements = {"木", "火", "土", "金", "水", ""};
}

int ElementClassOfNumber(int number) {
    if (number <= 0) return kNoElementClass;
    if (number >= 11) number %= 10;
    if (number == 0) number = 10;
    return (number - 1) / 2;
}

std::string_view ElementOfClass(int elementClass) {
    if (elementClass < 0 || elementClass > kNoElementClass) return {};
    return kClassElements[elementClass];
}

std::string_view ElementOfNumber(int number) { return kClassElements[ElementClassOfNumber(number)]; }

std::string ThreeTalentsTitle(const FiveGrids& grids) {
    if (!grids.valid) return {};
    std::string title;
    for (int n : {grids.heaven, grids.person, grids.earth}) title += ElementOfNumber(n);
    return title;
}

} // namespace seldora
