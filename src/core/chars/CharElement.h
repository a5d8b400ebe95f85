#pragma once
#include <string>
#include <string_view>

namespace seldora {

// The element of a character by its meaning: "金", "木", "水", "火", "土", or "" when it has none.
std::string CharElement(std::string_view character);

} // namespace seldora
