#pragma once
// The help centre: one page carried inside the program, a section for each page of the troubleshooting
// window.
#include <filesystem>
#include <string>
#include <string_view>

namespace seldora {

enum class HelpTopic { Database, Fonts, Scaling, Crash };

// The anchor of a topic's section in the page ("database", "fonts", "scaling", "crash").
std::string HelpAnchor(HelpTopic topic);

// The page with this machine's data folder written where it says "{{数据文件夹}}".
std::string HelpPageHtml(std::string_view page, const std::filesystem::path& dataDir);

} // namespace seldora
