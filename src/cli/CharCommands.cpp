// seldora-cli char: what the program knows of each character of a text.
#include "cli/CliContext.h"
#include "core/chars/CharElement.h"
#include "core/chars/NamePinyin.h"
#include "core/chars/Strokes.h"
#include "core/text/Utf8.h"

#include <sstream>

namespace seldora::cli {

namespace {

// Each input is split into UTF-8 characters and each character is printed as a separate result.
int Char(CliContext& ctx) {
    const auto inputs = ctx.inputs();
    if (inputs.empty()) throw CliError{"用法：char 张三丰 …"};
    return ctx.answerEach(inputs, [&](const std::string& input) {
        for (const auto& c : Utf8Characters(input)) {
            // Characters that trim to nothing, such as spaces, are skipped instead of being
            // reported.
            if (Trim(c).empty()) continue;
            const int kangxi = KangxiStrokes(c);
            const int plain = PlainStrokes(c);
            const std::string traditional = ToTraditional(c);
            const std::string element = CharElement(c);
            const std::string pinyin = Trim(NamePinyin(c, false));
            std::ostringstream text;
            text << c << "  康熙 " << kangxi << "  笔画 " << plain << "  繁体 " << traditional << "  五行 "
                 << (element.empty() ? "-" : element) << "  拼音 " << (pinyin.empty() ? "-" : pinyin);
            ctx.print({{"char", c},
                       {"kangxi", kangxi},
                       {"plain", plain},
                       {"traditional", traditional},
                       {"element", element},
                       {"pinyin", pinyin}},
                      text.str());
        }
    });
}

} // namespace

void AddCharCommands(std::vector<CliCommand>& commands) {
    commands.push_back({{"char"}, "char TEXT… | -   Kangxi and plain strokes, traditional form, element, pinyin", Char});
}

} // namespace seldora::cli
