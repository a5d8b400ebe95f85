#pragma once
// The character pools that classic, high-score and star runs draw given names from.
#include <string_view>

namespace seldora {

extern const std::string_view MalePool;       // 540 characters, boys
extern const std::string_view FemalePool;     // 431 characters, girls
extern const std::string_view StarMalePool;   // 318 characters, boys, star mode
extern const std::string_view StarFemalePool; // 260 characters, girls, star mode

} // namespace seldora
