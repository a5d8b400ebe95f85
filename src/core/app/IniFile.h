#pragma once
// A small INI file, stored as GBK on disk. Every line it does not change (comments, blank lines, other
// sections, lines it cannot read) is written back as it was.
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
    // Through WriteFileAtomically: the old file stays whole when this fails, and `error` says why.
    bool save(const std::filesystem::path& path, std::error_code* error = nullptr) const;

    // The value, or the empty text for a missing section or key.
    std::string value(const std::string& section, const std::string& key) const;
    bool contains(const std::string& section, const std::string& key) const;
    // Replaces the value where the key exists, else adds the key after the last key of its section (a new
    // section goes at the end of the file).
    void setValue(const std::string& section, const std::string& key, const std::string& value);

    std::string toText() const; // UTF-8
    void parse(const std::string& utf8Text);

private:
    struct Line {
        std::string text;       // as read, or as written after a change
        std::string key, value; // for a "key=value" line
        bool entry = false;
    };
    struct Section {
        std::string name;    // "" with no heading: the lines before the first section
        std::vector<Line> lines; // the heading line first when there is one
        bool headed = false;
    };
    // The line of a key (the last one when the key repeats), or nullptr.
    Line* findEntry(const std::string& section, const std::string& key);
    const Line* findEntry(const std::string& section, const std::string& key) const;

    std::vector<Section> m_sections;
};

} // namespace seldora
