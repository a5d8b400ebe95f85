#include "core/app/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <fcntl.h>
#include <signal.h>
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

namespace {

constexpr std::string_view kTempMark = ".tmp";

// Writes everything, retrying short writes and interruptions; the error of the first failing write.
std::error_code WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return {errno, std::generic_category()};
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return {};
}

std::error_code SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return {errno, std::generic_category()};
    std::error_code ec;
    if (::fsync(fd) != 0 && errno != EINVAL) ec = {errno, std::generic_category()};
    ::close(fd);
    return ec;
}

} // namespace

bool WriteFileAtomically(const fs::path& path, std::string_view bytes, std::error_code* error) {
    static std::atomic<unsigned> counter{0};
    fs::path temp = path;
    temp += std::string(kTempMark) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    // Until the rename the old file stays whole; every failure before it removes the temporary file and
    // leaves the old one in place.
    auto fail = [&](std::error_code ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        if (error) *error = ec;
        return false;
    };
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = std::error_code(errno, std::generic_category());
        return false;
    }
    std::error_code ec = WriteAll(fd, bytes);
    // The data must be on the disk before the name points at it, or a power cut leaves an empty file.
    if (!ec && ::fsync(fd) != 0) ec = {errno, std::generic_category()};
    // Some file systems report a failed write only when the file is closed.
    if (::close(fd) != 0 && !ec) ec = {errno, std::generic_category()};
    if (ec) return fail(ec);
    fs::rename(temp, path, ec);
    if (ec) return fail(ec);
    // The rename itself lives in the folder; without this a crash may bring the old file back.
    if (ec = SyncFolder(path.parent_path()); ec) {
        if (error) *error = ec;
        return false;
    }
    return true;
}

std::optional<pid_t> TempFileWriter(const fs::path& file) {
    const std::string name = file.filename().string();
    const size_t mark = name.rfind(kTempMark);
    if (mark == std::string::npos || mark == 0) return std::nullopt;
    const std::string tail = name.substr(mark + kTempMark.size());
    const size_t dash = tail.find('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 == tail.size()) return std::nullopt;
    const auto digits = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(tail.substr(0, dash)) || !digits(tail.substr(dash + 1)) || dash > 9) return std::nullopt;
    return static_cast<pid_t>(std::stol(tail.substr(0, dash)));
}

int RemoveStaleTempFiles(const fs::path& folder) {
    int removed = 0;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::optional<pid_t> writer = TempFileWriter(it->path());
        // A writer that still runs (a second window, a command) is in the middle of its write.
        if (!writer || *writer == ::getpid() || ::kill(*writer, 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        if (fs::remove(it->path(), ignored)) ++removed;
    }
    return removed;
}

std::string FileErrorText(const std::error_code& error) {
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return "没有写入权限";
    if (error == std::errc::read_only_file_system) return "磁盘只读";
    if (error == std::errc::no_such_file_or_directory) return "文件夹不存在";
    if (error == std::errc::no_space_on_device) return "磁盘空间不足";
    if (error == std::errc::file_too_large) return "文件超过了允许的大小";
    if (error == std::errc::io_error) return "读写磁盘时出错";
    if (error == std::errc::is_a_directory) return "同名的文件夹已存在";
    if (error == std::errc::not_a_directory) return "路径中有一段不是文件夹";
    return "文件操作失败（" + error.message() + "）";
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
