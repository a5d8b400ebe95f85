#include "core/db/LikePattern.h"

namespace seldora {

std::string EscapeLike(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '%' || c == '_' || c == kLikeEscape) out += kLikeEscape;
        out += c;
    }
    return out;
}

std::string LikeContaining(std::string_view text) {
    return "%" + EscapeLike(text) + "%";
}

} // namespace seldora
