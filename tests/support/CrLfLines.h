#pragma once
// The lines of a text whose lines end in CR LF (the program's page texts); the last line has no break.
#include <string>
#include <string_view>
#include <vector>

namespace seldora::test {

inline std::vector<std::string> CrLfLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at; (at = text.find("\r\n", start)) != std::string_view::npos; start = at + 2)
        lines.emplace_back(text.substr(start, at - start));
    lines.emplace_back(text.substr(start));
    return lines;
}

} // namespace seldora::test
