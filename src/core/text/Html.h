#pragma once
// Putting program values into the HTML pages that the program writes.
#include <string>
#include <string_view>

namespace seldora {

// The text with &, <, >, " and ' written as entities, so a value never turns into markup.
std::string HtmlEscape(std::string_view text);

} // namespace seldora
