// Packed data as found in a data folder: any bytes unpack to something or nothing, never crash.
#include "FuzzEntries.h"
#include "core/text/PackedBlob.h"

namespace seldora::fuzz {

void FuzzPackedBlob(std::string_view bytes) {
    const std::string unpacked = UnpackBlob(bytes);
    if (!unpacked.empty()) Require(UnpackBlob(PackBlob(unpacked)) == unpacked, "unpacked data packs again");
    Require(UnpackBlob(PackBlob(bytes)) == bytes, "any bytes survive packing");
}

} // namespace seldora::fuzz
