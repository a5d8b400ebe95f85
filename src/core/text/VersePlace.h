#pragma once
// One place of a character in the poems, as the verse index of the classical sources keeps it: the
// poem's place in the source ranking, the clause of the poem (PoemClauses) and the character's position
// in that clause, packed into one number whose order is the ranking's order.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace seldora {

struct VersePlace {
    uint32_t poem = 0;   // 0-based place in the ranking
    uint32_t clause = 0; // 0-based clause of the poem
    uint32_t at = 0;     // 0-based code point in the clause
};

inline constexpr uint32_t kVerseAtBits = 6, kVerseClauseBits = 9, kVersePoemBits = 17;

// Whether the place can be packed; clauses past the 512th of a long piece and characters past the 64th
// of a long clause are left out of the index.
constexpr bool FitsVersePlace(const VersePlace& p) {
    return p.at < (1u << kVerseAtBits) && p.clause < (1u << kVerseClauseBits) && p.poem < (1u << kVersePoemBits);
}
constexpr uint32_t PackVersePlace(const VersePlace& p) {
    return (p.poem << (kVerseClauseBits + kVerseAtBits)) | (p.clause << kVerseAtBits) | p.at;
}
constexpr VersePlace UnpackVersePlace(uint32_t v) {
    return {v >> (kVerseClauseBits + kVerseAtBits), (v >> kVerseAtBits) & ((1u << kVerseClauseBits) - 1),
            v & ((1u << kVerseAtBits) - 1)};
}
// The couplet of a place: its poem and the pair of clauses (0-1, 2-3, …) it stands in.
constexpr uint32_t VerseCouplet(uint32_t packed) {
    return packed >> (kVerseAtBits + 1);
}

// The places as stored: an ascending list as the gaps between its places, each a little-endian base-128
// number (most are one or two bytes). A truncated last number is dropped.
std::string EncodeVersePlaces(const std::vector<uint32_t>& places);
std::vector<uint32_t> DecodeVersePlaces(std::string_view bytes);

} // namespace seldora
