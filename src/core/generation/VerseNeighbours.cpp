/*
 * Builds in-memory counts of how many poems hold one character, or two or three characters in a
 * row within a clause, among a fixed set of characters. For each distinct character, it reads the
 * encoded places from the verse index and packs each place with the character's index into one
 * 64-bit value; sorting these values puts the places in text order. One pass over the sorted list
 * then counts singles, consecutive pairs and consecutive triples. Singles and pairs live in dense
 * vectors indexed by character index, and triples in a hash map keyed by the three indices.
 */
#include "core/generation/VerseNeighbours.h"

#include "core/db/NameDatabase.h"
#include "core/text/Utf8.h"
#include "core/text/VersePlace.h"

#include <algorithm>
#include <limits>
#include <mutex>

namespace seldora {

namespace {

// A place of the poems and the index of the character standing there share one number, the place above the
// index, so that sorting puts the places in order.
constexpr int kCharacterBits = 16;

uint64_t TripleKey(int a, int b, int c) {
    // Indices stay below 2^16 (the constructor's limit), so three of them fit in 48 bits without
    // overlap.
    return (static_cast<uint64_t>(a) << 2 * kCharacterBits) | (static_cast<uint64_t>(b) << kCharacterBits) |
           static_cast<uint64_t>(c);
}

// Whether the place after `packed` is the next character of the same clause.
bool FollowedInClause(uint32_t packed, uint32_t next) {
    // The low kVerseAtBits bits must not be all ones: then adding 1 did not carry into the clause
    // field, so `next` is truly the following position of the same clause.
    return next == packed + 1 && (packed & ((1u << kVerseAtBits) - 1)) != (1u << kVerseAtBits) - 1;
}

} // namespace

void VerseNeighbours::Add(Count& count, uint32_t poem) {
    // Poems are counted from 1 here, so that a fresh count has seen none.
    if (count.lastPoem == poem + 1 || count.poems == std::numeric_limits<uint16_t>::max()) return;
    count.lastPoem = poem + 1;
    ++count.poems;
}

VerseNeighbours::VerseNeighbours(NameDatabase& database, const std::vector<std::string>& characters) {
    std::vector<uint64_t> places;
    {
        std::lock_guard lock(database.lock());
        for (const std::string& c : characters) {
            size_t pos = 0;
            const char32_t cp = DecodeUtf8(c, pos);
            // Strings that are not exactly one code point are skipped, as are repeats; after 65535
            // characters, later ones are ignored so every index fits in 16 bits.
            if (pos != c.size() || m_index.count(cp) || m_index.size() >= (1u << kCharacterBits) - 1) continue;
            const int index = static_cast<int>(m_index.size());
            m_index.emplace(cp, index);
            m_characters.push_back(cp);
            const QueryResult rows = database.query("SELECT 位置 FROM 出处索引 WHERE 字 = ?", {c});
            // A character with no index row keeps its index, and its counts stay zero.
            if (rows.rows.empty()) continue;
            for (uint32_t place : DecodeVersePlaces(rows.rows.front().at(0)))
                places.push_back((static_cast<uint64_t>(place) << kCharacterBits) | static_cast<uint64_t>(index));
        }
    }
    std::sort(places.begin(), places.end());
    const size_t size = m_index.size();
    m_single.assign(size, {});
    // Pairs form a size × size grid, so memory grows with the square of the set.
    m_pairs.assign(size * size, {});
    auto placeOf = [&](size_t i) { return static_cast<uint32_t>(places[i] >> kCharacterBits); };
    auto characterOf = [&](size_t i) { return static_cast<int>(places[i] & ((1u << kCharacterBits) - 1)); };
    for (size_t i = 0; i < places.size(); ++i) {
        const uint32_t poem = UnpackVersePlace(placeOf(i)).poem;
        const int a = characterOf(i);
        Add(m_single[static_cast<size_t>(a)], poem);
        // A pair is counted only when the next sorted place follows in the same clause, and a
        // triple only when that continues one step further.
        if (i + 1 >= places.size() || !FollowedInClause(placeOf(i), placeOf(i + 1))) continue;
        const int b = characterOf(i + 1);
        Add(m_pairs[static_cast<size_t>(a) * size + static_cast<size_t>(b)], poem);
        if (i + 2 < places.size() && FollowedInClause(placeOf(i + 1), placeOf(i + 2)))
            Add(m_triples[TripleKey(a, b, characterOf(i + 2))], poem);
    }
}

int VerseNeighbours::indexOf(char32_t cp) const {
    auto it = m_index.find(cp);
    return it == m_index.end() ? -1 : it->second;
}

int VerseNeighbours::poemsWith(std::span<const int> run) const {
    // An empty run, a run longer than three or any negative index answers 0.
    if (run.empty() || run.size() > 3 || std::any_of(run.begin(), run.end(), [](int i) { return i < 0; })) return 0;
    const auto at = [&](size_t i) { return static_cast<size_t>(run[i]); };
    switch (run.size()) {
    case 1: return m_single[at(0)].poems;
    // Row-major: the first index picks the row, so the order of the characters matters.
    case 2: return m_pairs[at(0) * m_characters.size() + at(1)].poems;
    default: {
        auto it = m_triples.find(TripleKey(run[0], run[1], run[2]));
        return it == m_triples.end() ? 0 : it->second.poems;
    }
    }
}

} // namespace seldora
