#pragma once
// How many poems hold characters side by side, in order, in one clause, among a set of characters: the test
// of a classical source that ranking hundreds of thousands of names can afford. It reads the verse index
// once (the places of every character of the set) instead of looking each name up. A pair that many poems
// hold is a phrase of the poets (星辰, 威仪); one poem alone mostly joins the end of one word to the start of
// the next.
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace seldora {

class NameDatabase;

class VerseNeighbours {
public:
    // Reads the places of `characters` (one character each; repeats count once) from the verse index under
    // the database lock.
    VerseNeighbours(NameDatabase& database, const std::vector<std::string>& characters);

    // The characters of the set, each once, in the order of their indices.
    const std::vector<char32_t>& characters() const { return m_characters; }
    // The index of a character of the set; -1 for another.
    int indexOf(char32_t cp) const;
    // How many poems hold the characters at these indices (into `characters`) side by side in this order in
    // one clause, up to 65535: one to three of them (one: the poems that hold it). 0 for another count or an
    // index of -1.
    int poemsWith(std::span<const int> run) const;

private:
    struct Count {
        uint16_t poems = 0;
        uint32_t lastPoem = 0; // the poem counted last, so that a poem counts once
    };
    static void Add(Count& count, uint32_t poem);

    std::vector<char32_t> m_characters;
    std::unordered_map<char32_t, int> m_index;
    std::vector<Count> m_single;
    std::vector<Count> m_pairs; // first × size + second
    std::unordered_map<uint64_t, Count> m_triples;
};

} // namespace seldora
