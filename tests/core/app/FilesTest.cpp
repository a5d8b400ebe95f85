// Files users keep: written whole or not at all, the old file kept on any failure, and the temporary
// files of a write that was cut off recognised by their writer.
#include "core/app/Files.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace seldora;
namespace fs = std::filesystem;

namespace {

// The names beside `file` that a write may have left.
std::vector<std::string> Leftovers(const fs::path& file) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        if (entry.path() != file) names.push_back(entry.path().filename());
    return names;
}

// Runs the write in a child whose files may not grow beyond `limit` bytes (SIGXFSZ ignored, so the
// write fails with EFBIG as on a full disk); returns the error it saw.
std::error_code WriteWithFileSizeLimit(const fs::path& file, const std::string& bytes, rlim_t limit) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return std::make_error_code(std::errc::io_error);
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{limit, limit};
        setrlimit(RLIMIT_FSIZE, &small);
        std::error_code ec;
        const int code = WriteFileAtomically(file, bytes, &ec) ? 0 : ec.value();
        (void)!write(pipeFds[1], &code, sizeof code);
        _exit(0);
    }
    close(pipeFds[1]);
    int code = -1;
    (void)!read(pipeFds[0], &code, sizeof code);
    close(pipeFds[0]);
    waitpid(child, nullptr, 0);
    return {code, std::generic_category()};
}

} // namespace

TEST(Files, AWriteReplacesTheFileWholeAndLeavesNothingBeside) {
    test::TempDir dir;
    const fs::path file = dir / "seldora.ini";
    ASSERT_TRUE(WriteFileAtomically(file, "old"));
    ASSERT_TRUE(WriteFileAtomically(file, std::string(100000, 'n')));
    EXPECT_EQ(ReadFileBytes(file), std::string(100000, 'n'));
    EXPECT_TRUE(Leftovers(file).empty());
}

TEST(Files, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    test::TempDir dir;
    const fs::path file = dir / "seldora.ini";
    ASSERT_TRUE(WriteFileAtomically(file, "old profile"));

    const std::error_code tooLarge = WriteWithFileSizeLimit(file, std::string(8192, 'x'), 4096);
    EXPECT_EQ(tooLarge, std::errc::file_too_large);
    EXPECT_EQ(FileErrorText(tooLarge), "文件超过了允许的大小");
    EXPECT_EQ(ReadFileBytes(file), "old profile");
    EXPECT_TRUE(Leftovers(file).empty()) << "the temporary file is removed";

    std::error_code missing;
    EXPECT_FALSE(WriteFileAtomically(dir / "no folder" / "x.ini", "x", &missing));
    EXPECT_EQ(FileErrorText(missing), "文件夹不存在");
    // A folder where the file should be: the rename fails, the folder and its content stay.
    test::WriteText(dir / "taken" / "inside.txt", "kept");
    std::error_code taken;
    EXPECT_FALSE(WriteFileAtomically(dir / "taken", "x", &taken));
    EXPECT_EQ(ReadFileBytes(dir / "taken" / "inside.txt"), "kept");
    for (const std::string& name : Leftovers(dir / "taken"))
        EXPECT_FALSE(TempFileWriter(name)) << "left beside the folder: " << name;
}

TEST(Files, EveryMessageIsChinese) {
    for (std::errc e : {std::errc::no_space_on_device, std::errc::permission_denied, std::errc::read_only_file_system,
                        std::errc::file_too_large, std::errc::io_error, std::errc::too_many_links}) {
        const std::string text = FileErrorText(std::make_error_code(e));
        EXPECT_GE(static_cast<unsigned char>(text[0]), 0xE0u) << text; // starts with a Chinese character
    }
    EXPECT_EQ(FileErrorText(std::make_error_code(std::errc::no_space_on_device)), "磁盘空间不足");
}

TEST(Files, TemporaryNamesTellTheirWriter) {
    const struct {
        const char* name;
        std::optional<pid_t> writer;
    } cases[] = {
        {"seldora.ini.tmp1234-0", 1234},
        {"wáng sān .htm.tmp77-12", 77},
        {"names.csv.tmp1-5", 1},
        {"notes.tmp", std::nullopt},
        {".tmp12-3", std::nullopt},
        {"a.tmp12-", std::nullopt},
        {"a.tmp-3", std::nullopt},
        {"a.tmp12x-3", std::nullopt},
        {"a.tmp99999999999-3", std::nullopt},
        {"seldora.ini", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(TempFileWriter(c.name), c.writer) << c.name;
}
