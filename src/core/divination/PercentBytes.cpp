#include "core/divination/PercentBytes.h"

#include "core/text/Gbk.h"

namespace seldora {

namespace {

bool IsAsciiAlnum(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string Encode(std::string_view utf8, bool keepAlnum) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : ToGbk(utf8)) {
        if (keepAlnum && IsAsciiAlnum(c)) {
            out.push_back(char(c));
            continue;
        }
        out.push_back('%');
        out.push_back(hex[c >> 4]);
        out.push_back(hex[c & 15]);
    }
    return out;
}

} // namespace

std::string PercentBytes(std::string_view text) { return Encode(text, false); }

std::string PercentExceptAlnum(std::string_view text) { return Encode(text, true); }

} // namespace seldora
