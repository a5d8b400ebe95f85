#include "core/app/HelpPage.h"

#include "core/text/Html.h"

namespace seldora {

std::string HelpAnchor(HelpTopic topic) {
    switch (topic) {
    case HelpTopic::Database: return "database";
    case HelpTopic::Fonts: return "fonts";
    case HelpTopic::Scaling: return "scaling";
    case HelpTopic::Crash: return "crash";
    }
    return {};
}

std::string HelpPageHtml(std::string_view page, const std::filesystem::path& dataDir) {
    static constexpr std::string_view kPlaceholder = "{{数据文件夹}}";
    // A folder name may hold '<' or '&': it goes in as text, never as markup.
    const std::string folder = dataDir.empty() ? "（本次启动没有可用的数据文件夹）" : HtmlEscape(dataDir.string() + "/");
    std::string html(page);
    for (auto at = html.find(kPlaceholder); at != std::string::npos; at = html.find(kPlaceholder, at + folder.size()))
        html.replace(at, kPlaceholder.size(), folder);
    return html;
}

} // namespace seldora
