#pragma once
// The user's text inside a LIKE pattern: "%" and "_" typed by the user match themselves.
#include <string>
#include <string_view>

namespace seldora {

// The escape character of the patterns below; a statement using them says ESCAPE '\'.
inline constexpr char kLikeEscape = '\\';

// The text with "%", "_" and the escape character itself escaped.
std::string EscapeLike(std::string_view text);

// A pattern matching every value that contains `text` anywhere: "%" + EscapeLike(text) + "%".
std::string LikeContaining(std::string_view text);

} // namespace seldora
