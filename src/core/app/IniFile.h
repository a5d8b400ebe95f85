#pragma once
// A small INI file: sections and keys in the order they were written, stored as GBK on disk.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace seldora {

class IniFile {
public:
    // Reads the file; a missing or unreadable file gives an empty one. Returns whether it was read.
    bool load(const std::filesystem::path& path);
    // Writes the whole file in GBK through a temporary file and a rename.
    bool save(const std::filesystem::path& path) const;

    // The value, or the empty text for a missing section or key.
    std::string value(const std::string& section, const std::string& key) const;
    bool contains(const std::string& section, const std::string& key) const;
    // Replaces the value where the key exists, else appends the key at the end of its section.
    void setValue(const std::string& section, const std::string& key, const std::string& value);

    std::string toText() const; // UTF-8
    void parse(const std::string& utf8Text);

private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    Section* find(const std::string& section);
    const Section* find(const std::string& section) const;

    std::vector<Section> m_sections;
};

} // namespace seldora
