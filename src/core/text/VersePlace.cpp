#include "core/text/VersePlace.h"

namespace seldora {

std::string EncodeVersePlaces(const std::vector<uint32_t>& places) {
    std::string out;
    out.reserve(places.size() * 2);
    uint32_t previous = 0;
    for (uint32_t v : places) {
        // The gap to the place before, seven bits a byte, the high bit set on every byte but the last.
        uint32_t gap = v - previous;
        previous = v;
        while (gap >= 0x80) {
            out += static_cast<char>((gap & 0x7F) | 0x80);
            gap >>= 7;
        }
        out += static_cast<char>(gap);
    }
    return out;
}

std::vector<uint32_t> DecodeVersePlaces(std::string_view bytes) {
    std::vector<uint32_t> out;
    out.reserve(bytes.size());
    uint32_t value = 0, gap = 0;
    int shift = 0;
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (shift < 32) gap |= static_cast<uint32_t>(b & 0x7F) << shift;
        shift += 7;
        if (b & 0x80) continue;
        value += gap;
        out.push_back(value);
        gap = 0;
        shift = 0;
    }
    return out;
}

} // namespace seldora
