#pragma once
// "so搜同名": the web search for a name, opened in the desktop's browser.
#include <string>
#include <string_view>

namespace seldora {

// The search engine of the name menus. The main window's menu and the list windows' menus may use
// different engines; both use the path "/s?q=".
inline constexpr const char* kNameSearchEngine = "https://www.so.com";

// base + "/s?q=" + the name's GBK bytes percent-encoded (张 → %D5%C5): an address carries no raw GBK.
std::string NameSearchAddress(std::string_view base, std::string_view name);

} // namespace seldora
