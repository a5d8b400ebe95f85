#include "cli/ProfileOptions.h"

#include "cli/CliContext.h"
#include "core/text/Utf8.h"

#include <regex>

namespace seldora::cli {

void ApplyBirth(BabyProfile& p, const std::string& text) {
    static const std::regex pattern(R"((\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}))");
    std::smatch m;
    if (!std::regex_match(text, m, pattern)) throw CliError{"出生时间的格式应为 YYYY-MM-DDTHH:MM：" + text};
    p.year = m[1];
    p.month = m[2];
    p.day = m[3];
    p.hour = m[4];
    p.minute = m[5];
}

void ApplyFixed(BabyProfile& p, const std::string& text) {
    auto colon = text.find(':');
    if (colon == std::string::npos) throw CliError{"--fixed 的格式应为 位置:汉字，例如 2:玉"};
    p.fixedEnabled = true;
    p.fixedPosition = text.substr(0, colon);
    p.fixedCharacter = text.substr(colon + 1);
}

void ApplyElements(BabyProfile& p, const std::string& text) {
    for (const std::string& c : Utf8Characters(RemoveSpaces(text)))
        if (ElementIndex(c) < 0) throw CliError{"--elements 只能包含 金木水火土：" + text};
    for (int i = 0; i < 5; ++i)
        if (!p.elementLocked[i]) p.elements[i] = text.find(kElements[i]) != std::string::npos;
}

} // namespace seldora::cli
