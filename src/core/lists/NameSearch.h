#pragma once
// "so搜同名": the web search for a name, opened in the desktop's browser.
#include <string>
#include <string_view>

namespace seldora {

// The search engine's address (a setting of "services.ini") + "/s?q=" + the name's GBK bytes
// percent-encoded (张 → %D5%C5): an address carries no raw GBK.
std::string NameSearchAddress(std::string_view base, std::string_view name);

} // namespace seldora
