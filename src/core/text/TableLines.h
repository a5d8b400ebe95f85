#pragma once
// The tab-separated tables the program carries as they are written (data/guard, data/recommend): one row a
// line, "#" starts a comment line.
#include <string_view>
#include <vector>

namespace seldora {

// The pieces of `line` between the separators; one empty piece for an empty line.
std::vector<std::string_view> Split(std::string_view line, char separator);

// Calls `line` with each line's number (from 1) and text, leaving out comments, blank lines and a CR of CR LF.
template <class Line> void ForEachLine(std::string_view table, Line&& line) {
    int number = 0;
    for (std::string_view text : Split(table, '\n')) {
        ++number;
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        if (text.empty() || text.front() == '#') continue;
        line(number, text);
    }
}

} // namespace seldora
