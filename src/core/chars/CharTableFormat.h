#pragma once
// The layout of the character tables that the build writes (tools/refdb) and the program reads.
// Little-endian throughout:
//   magic "SDCT", u32 version, then sections until the end: u32 id, u32 byte length, payload.
//   Kangxi, Plain:    records { u32 code point, u8 count }
//   Traditional:      records { u32 code point, u32 traditional code point }
//   Element:          records { u32 code point, u8 element index in 金 木 水 火 土 order }
//   Readings:         records { u32 code point, u8 length, UTF-8 readings joined by "," }
//   SurnameReadings:  records { u8 length, UTF-8 surname, u8 length, UTF-8 reading, syllables spaced }
//   Compatibility:    records { u32 compatibility ideograph, u32 the character it stands for }
//   SurnameKangxi:    records { u32 code point, u8 count }, only where a surname counts otherwise
//   StandardNumber:   records { u32 code point, u16 place in the table of general standard characters }
#include <cstdint>
#include <string>
#include <string_view>

namespace seldora::chartable {

inline constexpr std::string_view kMagic = "SDCT";
inline constexpr uint32_t kVersion = 1;

enum class Section : uint32_t {
    Kangxi = 1,
    Plain = 2,
    Traditional = 3,
    Element = 4,
    Readings = 5,
    SurnameReadings = 6,
    Compatibility = 7,
    SurnameKangxi = 8,
    StandardNumber = 9
};

inline constexpr const char* kElementNames[5] = {"金", "木", "水", "火", "土"};

inline void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

inline void PutU16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

inline uint16_t GetU16(std::string_view in, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(in[at]) | (static_cast<unsigned char>(in[at + 1]) << 8));
}

inline uint32_t GetU32(std::string_view in, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(in[at + i]);
    return v;
}

} // namespace seldora::chartable
