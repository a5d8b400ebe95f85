#pragma once
// The program's compressed-data format: u32 tag 0x033E0F0D, u32 unpacked length (little-endian), zlib stream.
#include <cstdint>
#include <string>
#include <string_view>

namespace seldora {

inline constexpr uint32_t kPackedBlobTag = 0x033E0F0D;

std::string PackBlob(std::string_view data);

// The unpacked bytes; empty when the tag is wrong, the header is short, or the stream is truncated,
// corrupt or of another length than the header says.
std::string UnpackBlob(std::string_view blob);

} // namespace seldora
