#include "core/app/Files.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace seldora {

namespace fs = std::filesystem;

std::optional<std::string> ReadFileBytes(const fs::path& path) {
    // A directory opens like a file but fails on the first read, which the stream would report by
    // throwing; plain reads report it as a value.
    std::error_code ec;
    if (fs::is_directory(path, ec)) return std::nullopt;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string data;
    char buffer[65536];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) data.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return data;
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes, std::error_code* error) {
    static std::atomic<unsigned> counter{0};
    auto fail = [error](std::error_code ec) {
        if (error) *error = ec;
        return false;
    };
    fs::path temp = path;
    temp += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    {
        errno = 0;
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return fail(std::error_code(errno ? errno : EIO, std::generic_category()));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            const std::error_code written(errno ? errno : EIO, std::generic_category());
            out.close();
            std::error_code ec;
            fs::remove(temp, ec);
            return fail(written);
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return fail(ec);
    }
    return true;
}

std::string FileErrorText(const std::error_code& error) {
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return "没有写入权限";
    if (error == std::errc::read_only_file_system) return "磁盘只读";
    if (error == std::errc::no_such_file_or_directory) return "文件夹不存在";
    if (error == std::errc::no_space_on_device) return "磁盘空间不足";
    if (error == std::errc::is_a_directory) return "同名的文件夹已存在";
    if (error == std::errc::not_a_directory) return "路径中有一段不是文件夹";
    return error.message();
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
