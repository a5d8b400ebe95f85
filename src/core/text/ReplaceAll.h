#pragma once
#include <string>
#include <string_view>

namespace seldora {

// `text` with every occurrence of `from` replaced by `to`, left to right; an empty `from` changes nothing.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

} // namespace seldora
