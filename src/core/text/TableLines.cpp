#include "core/text/TableLines.h"

namespace seldora {

std::vector<std::string_view> Split(std::string_view line, char separator) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (size_t at; (at = line.find(separator, start)) != std::string_view::npos; start = at + 1)
        out.push_back(line.substr(start, at - start));
    out.push_back(line.substr(start));
    return out;
}

} // namespace seldora
