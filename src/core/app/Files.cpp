#include "core/app/Files.h"

#include <atomic>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace seldora {

namespace fs = std::filesystem;

std::optional<std::string> ReadFileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // A read error (a folder where a file should be, a failing disk) throws out of the stream buffer.
    try {
        std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) return std::nullopt;
        return data;
    } catch (const std::ios_base::failure&) {
        return std::nullopt;
    }
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    static std::atomic<unsigned> counter{0};
    fs::path temp = path;
    temp += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            fs::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool RemoveTreeConfined(const fs::path& target, const fs::path& confine) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(target, ec))) return true;
    if (fs::is_symlink(fs::symlink_status(target, ec))) return false;
    const fs::path realTarget = fs::weakly_canonical(target, ec);
    const fs::path realConfine = fs::weakly_canonical(confine, ec);
    if (ec) return false;
    auto [confineEnd, targetPos] = std::mismatch(realConfine.begin(), realConfine.end(), realTarget.begin(),
                                                 realTarget.end());
    if (confineEnd != realConfine.end()) return false;
    // fs::remove_all removes symbolic links themselves and does not descend into them.
    fs::remove_all(realTarget, ec);
    return !ec;
}

} // namespace seldora
