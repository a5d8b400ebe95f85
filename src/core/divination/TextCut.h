#pragma once
// Cutting the wanted pieces out of a service's HTML answer between fixed text markers.
#include <string>
#include <string_view>
#include <vector>

namespace seldora {

// The text after the first `start` up to the first `end` after it (exact case). Empty when either is
// missing. An empty `start` gives the text before the first `end` (empty when `end` does not occur).
std::string TextBetween(std::string_view text, std::string_view start, std::string_view end);

// One piece for each occurrence of `start`, in order, found as by TextBetween but ignoring ASCII letter
// case in both searches; a piece whose `end` is missing is empty. An empty `start` gives the one piece
// before the first `end`.
std::vector<std::string> TextBetweenAll(std::string_view text, std::string_view start, std::string_view end);

} // namespace seldora
