#pragma once
// The fixed notes of the score report: the grey note under the character table and the page on the
// numbers once called unsuitable for women. Each is an HTML fragment in UTF-8.
#include <string_view>

namespace seldora {

std::string_view ScoreReportNote();
std::string_view NoWomenNote();

} // namespace seldora
