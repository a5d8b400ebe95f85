#pragma once
// A small INI file: sections and keys in the order they were written, stored as GBK on disk. Lines the
// program does not touch (comments, blank lines, keys written by hand) are written back as they were read.
#include <filesystem>
#include <string>
#include <vector>

namespace seldora {

class IniFile {
public:
    // Reads the file; a missing or unreadable file gives an empty one. Returns whether it was read.
    bool load(const std::filesystem::path& path);
    // Writes the whole file in GBK through a temporary file and a rename.
    bool save(const std::filesystem::path& path) const;

    // The value, or the empty text for a missing section or key; a key given twice reads as its last line.
    std::string value(const std::string& section, const std::string& key) const;
    bool contains(const std::string& section, const std::string& key) const;
    // Replaces the value on every line of the key, else appends the key after the last line of its section.
    void setValue(const std::string& section, const std::string& key, const std::string& value);

    std::string toText() const; // UTF-8, lines ended by CR LF
    void parse(const std::string& utf8Text);

private:
    struct Line {
        std::string raw; // as read, kept for lines that are not rewritten
        std::string key, value;
        bool isEntry = false;
        bool edited = false;
    };
    struct Section {
        std::string name;
        bool hasHeader = true; // false only for the lines before the first section
        std::string header;
        std::vector<Line> lines;
    };

    std::vector<Section> m_sections;
};

} // namespace seldora
