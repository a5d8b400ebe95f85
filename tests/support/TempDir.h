#pragma once
// A fresh folder under the system temporary folder, removed with everything in it at the end of the test.
#include <filesystem>
#include <string>

namespace seldora::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// Writes a text file (creating its folder) and returns its path.
std::filesystem::path WriteText(const std::filesystem::path& path, const std::string& bytes);

} // namespace seldora::test
