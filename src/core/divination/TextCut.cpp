#include "core/divination/TextCut.h"

#include <algorithm>

namespace seldora {

namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

size_t FindNoCase(std::string_view text, std::string_view what, size_t from) {
    if (from > text.size()) return std::string_view::npos;
    const auto it = std::search(text.begin() + from, text.end(), what.begin(), what.end(),
                                [](char a, char b) { return Lower(a) == Lower(b); });
    return it == text.end() && !what.empty() ? std::string_view::npos : size_t(it - text.begin());
}

} // namespace

std::string TextBetween(std::string_view text, std::string_view start, std::string_view end) {
    size_t from = 0;
    if (!start.empty()) {
        const size_t at = text.find(start);
        if (at == std::string_view::npos) return {};
        from = at + start.size();
    }
    const size_t stop = text.find(end, from);
    if (stop == std::string_view::npos) return {};
    return std::string(text.substr(from, stop - from));
}

std::vector<std::string> TextBetweenAll(std::string_view text, std::string_view start, std::string_view end) {
    std::vector<std::string> pieces;
    if (start.empty()) {
        const size_t stop = FindNoCase(text, end, 0);
        pieces.emplace_back(stop == std::string_view::npos ? std::string() : std::string(text.substr(0, stop)));
        return pieces;
    }
    for (size_t at = FindNoCase(text, start, 0); at != std::string_view::npos;
         at = FindNoCase(text, start, at + start.size())) {
        const size_t from = at + start.size();
        const size_t stop = FindNoCase(text, end, from);
        pieces.emplace_back(stop == std::string_view::npos ? std::string() : std::string(text.substr(from, stop - from)));
    }
    return pieces;
}

} // namespace seldora
