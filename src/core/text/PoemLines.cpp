#include "core/text/PoemLines.h"

#include "core/text/ReplaceAll.h"
#include "core/text/Utf8.h"

namespace seldora {

namespace {

// The corpus marks some gaps with this private-use character (AA BD in GBK).
constexpr char32_t kCorpusMark = 0xE01C;

} // namespace

std::vector<std::string> PoemClauses(std::string_view text) {
    std::string t(text);
    for (const char* mark : {"，", ",", ".", "。", "？", "?"}) t = ReplaceAll(std::move(t), mark, "\r\n");
    t = ReplaceAll(std::move(t), "\r\n\r\n", "\r\n");
    const std::string cleaned = RemoveSpaces(ReplaceAll(std::move(t), EncodeUtf8(kCorpusMark), ""));
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t at; (at = cleaned.find("\r\n", from)) != std::string::npos; from = at + 2)
        lines.push_back(cleaned.substr(from, at - from));
    if (from < cleaned.size()) lines.push_back(cleaned.substr(from));
    return lines;
}

} // namespace seldora
