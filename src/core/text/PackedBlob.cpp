#include "core/text/PackedBlob.h"

#include <algorithm>
#include <zlib.h>

namespace seldora {

namespace {

void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

uint32_t GetU32(std::string_view in, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(in[at + i]);
    return v;
}

} // namespace

std::string PackBlob(std::string_view data) {
    uLongf bound = compressBound(static_cast<uLong>(data.size()));
    std::string out;
    PutU32(out, kPackedBlobTag);
    PutU32(out, static_cast<uint32_t>(data.size()));
    out.resize(8 + bound);
    compress2(reinterpret_cast<Bytef*>(out.data() + 8), &bound, reinterpret_cast<const Bytef*>(data.data()),
              static_cast<uLong>(data.size()), Z_BEST_COMPRESSION);
    out.resize(8 + bound);
    return out;
}

std::string UnpackBlob(std::string_view blob) {
    if (blob.size() < 8 || GetU32(blob, 0) != kPackedBlobTag) return {};
    const uint32_t length = GetU32(blob, 4);
    // The header's length is only a claim: the output grows with what the stream really yields and stops
    // at the claimed length, so a damaged header cannot make it reserve gigabytes up front.
    constexpr size_t kFirstChunk = 1 << 16;
    std::string out;
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) return {};
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(blob.data() + 8));
    zs.avail_in = static_cast<uInt>(blob.size() - 8);
    int rc = Z_OK;
    while (rc == Z_OK) {
        const size_t have = out.size();
        if (have == length) {
            // Full: the stream must end here. One more byte of room tells an end from a longer stream.
            char probe = 0;
            zs.next_out = reinterpret_cast<Bytef*>(&probe);
            zs.avail_out = 1;
            rc = inflate(&zs, Z_NO_FLUSH);
            if (zs.avail_out == 0) rc = Z_DATA_ERROR;
            break;
        }
        const size_t grown = std::min<size_t>(length, std::max(kFirstChunk, have * 2));
        out.resize(grown);
        zs.next_out = reinterpret_cast<Bytef*>(out.data() + have);
        zs.avail_out = static_cast<uInt>(grown - have);
        rc = inflate(&zs, Z_NO_FLUSH);
        out.resize(grown - zs.avail_out);
        if (rc == Z_BUF_ERROR && zs.avail_in == 0) break; // the input ended before the stream did
        if (rc == Z_BUF_ERROR) rc = Z_OK;
    }
    const bool complete = rc == Z_STREAM_END && zs.total_out == length;
    inflateEnd(&zs);
    return complete ? out : std::string{};
}

} // namespace seldora
