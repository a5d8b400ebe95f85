#pragma once
// The yearly fortunes of people born under each of the twelve animals, for the monkey year 2016.
#include <string>
#include <string_view>

namespace seldora {

inline constexpr int kFortuneYear = 2016;

// The choice text of an animal (branch 1..12): "生肖鼠的2016年的运程 ", with its trailing space; "" out of range.
std::string YearFortuneItem(int branch);

// The branch 1..12 whose choice text is exactly `item`; 0 for any other text.
int YearFortuneItemAnimal(std::string_view item);

// The fortune text of an animal (branch 1..12), lines joined by CR LF; "" out of range.
std::string_view YearFortuneText(int branch);

} // namespace seldora
