#pragma once
// OpenCC's data from the Debian package: the character tables simplified <-> traditional and the
// phrase-aware traditional -> simplified conversion used for the poems.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace opencc {
class SimpleConverter;
}

namespace refdb {

// Character -> its candidates in OpenCC's order (the first is the usual one).
using CharacterCandidates = std::map<std::string, std::vector<std::string>>;

class OpenccData {
public:
    OpenccData();
    ~OpenccData();

    // Reads STCharacters and TSCharacters and prepares the t2s conversion from `dir`
    // (normally /usr/share/opencc). False with a message when something is missing.
    bool load(const std::filesystem::path& dir, std::string* error = nullptr);

    const CharacterCandidates& simplifiedToTraditional() const { return m_s2t; }
    const CharacterCandidates& traditionalToSimplified() const { return m_t2s; }
    // Phrase-aware conversion of a traditional text to simplified characters.
    std::string toSimplified(const std::string& text) const;

private:
    CharacterCandidates m_s2t;
    CharacterCandidates m_t2s;
    std::unique_ptr<opencc::SimpleConverter> m_converter;
};

// The OpenCC data folder: the first of the usual places that holds STCharacters.ocd2.
std::filesystem::path FindOpenccDir();

} // namespace refdb
