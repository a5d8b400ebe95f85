// seldora-cli killed (SIGKILL) at random moments while it saves the profile, stores a generation run,
// adds a batch of favourites and exports a list, then started again. The settings file, an exported file
// and each frozen favourite report are the old or the new file, never a torn one; the database opens and
// is sound, every row the program reported as stored is there, and nothing is stored twice.
#include "core/app/DataFolder.h"
#include "core/app/DatabaseRepair.h"
#include "core/app/EmbeddedData.h"
#include "core/app/Files.h"
#include "core/db/NameDatabase.h"
#include "core/lists/Favourites.h"
#include "core/text/Utf8.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <random>
#include <set>
#include <signal.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace seldora;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

const fs::path kCli = fs::path(SELDORA_BINARY_DIR) / "seldora-cli";

// One run of seldora-cli over a data root, standard output and error into files. With a file size limit
// (SIGXFSZ ignored, so a write past it fails with EFBIG) the child meets a disk that takes nothing more.
class CliChild {
public:
    CliChild(const fs::path& root, std::vector<std::string> args, const fs::path& out,
             const fs::path& err = "/dev/null", rlim_t fileSizeLimit = RLIM_INFINITY) {
        args.insert(args.begin(), {kCli.string(), "--data-root", root.string()});
        m_pid = fork();
        if (m_pid == 0) {
            const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(fd, 1);
            dup2(errFd, 2);
            if (fileSizeLimit != RLIM_INFINITY) {
                signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{fileSizeLimit, fileSizeLimit};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            std::vector<char*> argv;
            for (std::string& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
    }
    // Kills the child unless it has ended; returns whether it was still running.
    bool kill() {
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return false;
        }
        ::kill(m_pid, SIGKILL);
        waitpid(m_pid, &status, 0);
        return true;
    }
    int wait() {
        int status = 0;
        waitpid(m_pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int code() const { return m_code; }

private:
    pid_t m_pid = -1;
    int m_code = -1;
};

std::string Bytes(const fs::path& path) {
    return ReadFileBytes(path).value_or("<missing>");
}

// Runs a command to its end; returns its exit code and the time it took.
std::pair<int, Clock::duration> RunToEnd(const fs::path& root, const std::vector<std::string>& args,
                                         const fs::path& out = "/dev/null") {
    const auto started = Clock::now();
    const int code = CliChild(root, args, out).wait();
    return {code, Clock::now() - started};
}

// Random moments within a run that takes `length`, from a fixed seed.
class KillMoments {
public:
    explicit KillMoments(Clock::duration length)
        : m_length(std::chrono::duration_cast<std::chrono::microseconds>(length)) {}
    std::chrono::microseconds next() {
        return std::chrono::microseconds(std::uniform_int_distribution<long>(0, m_length.count())(m_random));
    }

private:
    std::chrono::microseconds m_length;
    std::mt19937 m_random{20261213};
};

// Starts the command, kills it at the next moment; returns whether it was killed before its end.
bool KillDuring(const fs::path& root, const std::vector<std::string>& args, KillMoments& moments,
                const fs::path& out = "/dev/null") {
    CliChild child(root, args, out);
    std::this_thread::sleep_for(moments.next());
    const bool killed = child.kill();
    if (!killed) {
        EXPECT_EQ(child.code(), 0);
    }
    return killed;
}

// The start-up steps of the program over the root, as a restart runs them.
void Restart(const fs::path& root) {
    StartupInputs in;
    in.roots = {root};
    in.markerDir = root / "program";
    in.databaseImage = EmbeddedDatabaseImage();
    in.surnameIndexPage = EmbeddedSurnameIndexPage();
    const StartupOutcome outcome = PrepareDataFolder(in);
    ASSERT_EQ(outcome.dataDir, DataDirOf(root));
    EXPECT_TRUE(outcome.databaseMovedAside.empty()) << "the database was damaged";
    EXPECT_TRUE(outcome.databaseRepair.empty()) << outcome.databaseRepair;
}

// After a restart: the database opens, is sound, and holds no name twice.
void ExpectSoundDatabase(const fs::path& root) {
    Restart(root);
    NameDatabase db;
    ASSERT_TRUE(db.open(DataDirOf(root) / kDatabaseFileName));
    EXPECT_EQ(db.query("PRAGMA quick_check").field(0, 0), "ok");
    EXPECT_EQ(db.query("SELECT COUNT(*) - COUNT(DISTINCT 名字) FROM 生成名字").field(0, 0), "0");
}

std::vector<nlohmann::json> JsonLines(const fs::path& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (nlohmann::json::accept(line))
            lines.push_back(nlohmann::json::parse(line)); // a cut last line is not
    return lines;
}

constexpr int kRepetitions = 20;

void PrintFigure(const std::string& line) { std::cout << "[ figures  ] " << line << "\n"; }

} // namespace

TEST(CrashSafety, ProfileSaveLeavesTheOldOrTheNewSettingsFile) {
    const std::vector<std::string> saves[2] = {{"profile", "save", "--surname", "张", "--birth",
                                                "2014-01-01T01:01", "--gender", "男", "--fixed", "2:玉"},
                                               {"profile", "save", "--surname", "欧阳", "--birth",
                                                "2015-06-07T08:09", "--gender", "女", "--fixed", "3:玉"}};
    test::TempDir reference, root;
    std::string written[2];
    Clock::duration length{};
    for (int i = 0; i < 2; ++i) {
        const auto [code, took] = RunToEnd(reference.path(), saves[i]);
        ASSERT_EQ(code, 0);
        written[i] = Bytes(DataDirOf(reference.path()) / kSettingsFileName);
        length = std::max(length, took);
    }
    ASSERT_NE(written[0], written[1]);

    // The first run on an empty root also unpacks the database: killing it there must not harm the next.
    KillMoments moments(length);
    int killed = 0;
    for (int i = 0; i < kRepetitions; ++i) {
        const std::string before = Bytes(DataDirOf(root.path()) / kSettingsFileName);
        killed += KillDuring(root.path(), saves[i % 2], moments);
        const std::string after = Bytes(DataDirOf(root.path()) / kSettingsFileName);
        EXPECT_TRUE(after == before || after == written[i % 2]) << "repetition " << i << ":\n" << after;
        ExpectSoundDatabase(root.path());
    }
    EXPECT_GT(killed, 0);
    PrintFigure(std::string("profile save: killed ") + std::to_string(killed) + " of " + std::to_string(kRepetitions));
}

TEST(CrashSafety, KilledGenerationRunsKeepEveryReportedRowOnce) {
    test::TempDir root;
    const auto generate = [](int seed) {
        return std::vector<std::string>{
            "--json", "generate", "--mode", "经典",       "--surname", "李",     "--gender",
            "男",     "--length", "三字",   "--attempts", "3000",      "--seed", std::to_string(seed)};
    };
    ASSERT_EQ(RunToEnd(root.path(), {"init"}).first, 0);
    const auto [code, length] = RunToEnd(root.path(), generate(1));
    ASSERT_EQ(code, 0);

    KillMoments moments(length);
    std::set<std::string> reported;
    int killed = 0;
    for (int i = 0; i < kRepetitions; ++i) {
        const fs::path out = root / ("run" + std::to_string(i) + ".json");
        killed += KillDuring(root.path(), generate(100 + i), moments, out);
        for (const nlohmann::json& row : JsonLines(out))
            if (row.value("stored", false)) reported.insert(row["name"].get<std::string>());
        ExpectSoundDatabase(root.path());
    }
    EXPECT_GT(killed, 0);
    PrintFigure(std::string("generation run: killed ") + std::to_string(killed) + " of " + std::to_string(kRepetitions));
    NameDatabase db;
    ASSERT_TRUE(db.open(DataDirOf(root.path()) / kDatabaseFileName));
    for (const std::string& name : reported)
        EXPECT_TRUE(db.hasName(name)) << name;
}

TEST(CrashSafety, KilledFavouriteBatchesLeaveWholeReportsAndOneRowPerName) {
    const std::vector<std::string> givens = {"伟", "芳", "娜", "敏", "静", "丽", "强", "磊", "军", "洋"};
    // Each repetition's batch has its own middle character, and one more is left for no repetition.
    const std::vector<std::string> middles = Utf8Characters("伟芳娜敏静丽强磊军洋勇艳杰娟涛明超秀霞平刚");
    ASSERT_GT(middles.size(), size_t(kRepetitions));
    const auto batch = [&](int repetition) {
        std::vector<std::string> args = {"--json", "favourites", "add"};
        for (const std::string& g : givens)
            args.push_back("张" + middles[size_t(repetition)] + g);
        args.insert(args.end(), {"--surname", "张"});
        return args;
    };
    // Every report as a complete run writes it, all batches in one.
    test::TempDir reference, root;
    std::vector<std::string> all = {"favourites", "add"};
    for (int i = 0; i <= kRepetitions; ++i) {
        const std::vector<std::string> names = batch(i);
        all.insert(all.end(), names.begin() + 3, names.end() - 2);
    }
    all.insert(all.end(), {"--surname", "张"});
    ASSERT_EQ(RunToEnd(reference.path(), all).first, 0);
    ASSERT_EQ(RunToEnd(root.path(), {"init"}).first, 0);
    const Clock::duration length =
        RunToEnd(root.path(), batch(kRepetitions)).second; // names of no repetition
    const fs::path folder = DataDirOf(reference.path()) / kFavouritesFolderName;
    std::map<std::string, std::string> reports;
    for (const auto& file : fs::directory_iterator(folder))
        reports[file.path().filename()] = Bytes(file.path());

    KillMoments moments(length);
    int killed = 0;
    for (int i = 0; i < kRepetitions; ++i) {
        const fs::path out = root / ("batch" + std::to_string(i) + ".json");
        killed += KillDuring(root.path(), batch(i), moments, out);
        ExpectSoundDatabase(root.path());
        NameDatabase db;
        ASSERT_TRUE(db.open(DataDirOf(root.path()) / kDatabaseFileName));
        for (const nlohmann::json& added : JsonLines(out)) {
            const QueryResult rows =
                db.query("SELECT 文件名 FROM 自选列表 WHERE 名字 = ?", {added["key"].get<std::string>()});
            ASSERT_EQ(rows.rowCount(), 1u) << added;
            EXPECT_EQ(rows.field(0, 0), added["file"]);
        }
        EXPECT_EQ(db.query("SELECT COUNT(*) - COUNT(DISTINCT 名字) FROM 自选列表").field(0, 0), "0");
        for (const auto& row : db.query("SELECT 文件名 FROM 自选列表").rows)
            EXPECT_EQ(Bytes(DataDirOf(root.path()) / kFavouritesFolderName / row[0]), reports[row[0]])
                << row[0];
        for (const auto& file : fs::directory_iterator(DataDirOf(root.path()) / kFavouritesFolderName)) {
            if (file.path().extension() == ".htm") {
                EXPECT_EQ(Bytes(file.path()), reports[file.path().filename()]) << file.path();
            }
        }
    }
    EXPECT_GT(killed, 0);
    PrintFigure(std::string("favourites batch: killed ") + std::to_string(killed) + " of " + std::to_string(kRepetitions));
}

TEST(CrashSafety, KilledExportLeavesTheOldOrTheNewFile) {
    test::TempDir root;
    ASSERT_EQ(RunToEnd(root.path(), {"generate", "--mode", "经典", "--surname", "王", "--gender", "女",
                                     "--length", "三字", "--attempts", "5000", "--seed", "7"})
                  .first,
              0);
    const fs::path file = root / "names.csv";
    const std::vector<std::string> exports[2] = {
        {"export", "--surname", "王", "--format", "csv", "--out", file.string()},
        {"export", "--surname", "王", "--format", "csv", "--sort", "score", "--out", file.string()}};
    std::string written[2];
    Clock::duration length{};
    for (int i = 1; i >= 0; --i) {
        const auto [code, took] = RunToEnd(root.path(), exports[i]);
        ASSERT_EQ(code, 0);
        written[i] = Bytes(file);
        length = std::max(length, took);
    }
    ASSERT_NE(written[0], written[1]);

    KillMoments moments(length);
    int killed = 0;
    for (int i = 1; i <= kRepetitions; ++i) {
        killed += KillDuring(root.path(), exports[i % 2], moments);
        const std::string now = Bytes(file);
        EXPECT_TRUE(now == written[0] || now == written[1]) << "repetition " << i;
    }
    EXPECT_GT(killed, 0);
    PrintFigure(std::string("export: killed ") + std::to_string(killed) + " of " + std::to_string(kRepetitions));
}

// ---- A full disk: the command says so and stops, the files are the old ones, and all goes on once
// there is room again. Two ways to fill it: a small tmpfs of the test's own, mounted in a mount namespace
// of this test process (nothing stays mounted when the test ends or crashes; only root can mount), and a
// file size limit on the child, which the kernel answers with EFBIG where a full disk gives ENOSPC.

namespace {

struct Ran {
    int code = -1;
    std::string out, err;
};

// The child writes into pipes: a file size limit would cut its output files too.
Ran RunCaptured(const fs::path& root, const std::vector<std::string>& args, const fs::path&,
                rlim_t fileSizeLimit = RLIM_INFINITY) {
    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return {};
    const fs::path out = "/dev/fd/" + std::to_string(outPipe[1]), err = "/dev/fd/" + std::to_string(errPipe[1]);
    CliChild child(root, args, out, err, fileSizeLimit);
    close(outPipe[1]);
    close(errPipe[1]);
    Ran ran;
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* into[2] = {&ran.out, &ran.err};
    for (int open = 2; open > 0;) {
        poll(fds, 2, -1);
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                into[i]->append(buffer, static_cast<size_t>(got));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    ran.code = child.wait();
    return ran;
}

class SmallDisk {
public:
    SmallDisk(const fs::path& at, const std::string& size) : m_at(at) {
        fs::create_directories(at);
        if (::geteuid() != 0 || unshare(CLONE_NEWNS) != 0) return;
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return;
        m_mounted = mount("tmpfs", at.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
    }
    ~SmallDisk() {
        if (m_mounted) umount2(m_at.c_str(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }

    // Takes the free space down to `room` bytes (down to the last byte for 0).
    void fill(uintmax_t room) {
        const int fd = open(filler().c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        const std::string block(1 << 20, 'f');
        for (size_t chunk = block.size(); chunk > 0; chunk /= 2)
            while (available() >= chunk + room && write(fd, block.data(), chunk) == static_cast<ssize_t>(chunk)) {
            }
        if (room == 0)
            while (write(fd, block.data(), 1) == 1) {
            }
        close(fd);
    }
    void release() { fs::remove(filler()); }

private:
    fs::path filler() const { return m_at / "filler"; }
    uintmax_t available() const {
        struct statvfs info {};
        statvfs(m_at.c_str(), &info);
        return static_cast<uintmax_t>(info.f_bavail) * info.f_frsize;
    }
    fs::path m_at;
    bool m_mounted = false;
};

enum class FullBy { Tmpfs, FileSizeLimit };

class FullDisk : public ::testing::TestWithParam<FullBy> {
protected:
    void SetUp() override {
        if (GetParam() == FullBy::Tmpfs) {
            m_disk = std::make_unique<SmallDisk>(m_scratch / "disk", "256m");
            if (!m_disk->mounted()) GTEST_SKIP() << "no tmpfs of our own (needs root)";
            m_root = m_scratch / "disk";
        } else {
            m_root = m_scratch / "root";
        }
    }
    // A run with room for the program's files, as any run before the disk filled.
    Ran run(const std::vector<std::string>& args) { return RunCaptured(m_root, args, m_scratch.path()); }
    // A run on the full disk: `room` bytes free on the tmpfs, or no file written beyond `room` bytes.
    Ran full(const std::vector<std::string>& args, uintmax_t room = 0) {
        if (!m_disk) return RunCaptured(m_root, args, m_scratch.path(), room);
        m_disk->fill(room);
        Ran ran = RunCaptured(m_root, args, m_scratch.path());
        m_disk->release();
        return ran;
    }
    // What the message must say: the system's own reason, in Chinese. SQLite names a full disk as such
    // but a file size limit only as an I/O error.
    bool saysWhy(const std::string& message) const {
        if (m_disk) return message.find("磁盘空间不足") != std::string::npos;
        return message.find("超过了允许的大小") != std::string::npos ||
               message.find("读写数据库文件时出错") != std::string::npos;
    }
    void expectRefused(const Ran& ran) {
        EXPECT_EQ(ran.code, 2) << ran.out;
        EXPECT_TRUE(saysWhy(ran.err)) << ran.err;
        for (const auto& entry : fs::recursive_directory_iterator(DataDirOf(m_root)))
            EXPECT_FALSE(TempFileWriter(entry.path())) << "left behind: " << entry.path();
        ExpectSoundDatabase(m_root);
    }
    fs::path settings() const { return DataDirOf(m_root) / kSettingsFileName; }
    void figure(const std::string& what) {
        PrintFigure(std::string(GetParam() == FullBy::Tmpfs ? "full tmpfs, " : "file size limit, ") + what);
    }

    test::TempDir m_scratch;
    std::unique_ptr<SmallDisk> m_disk;
    fs::path m_root;
};

const std::vector<std::string> kSaveA = {"profile", "save", "--surname", "张", "--birth", "2014-01-01T01:01",
                                         "--gender", "男"};
const std::vector<std::string> kSaveB = {"profile", "save", "--surname", "欧阳", "--birth", "2015-06-07T08:09",
                                         "--gender", "女", "--fixed", "3:玉"};

} // namespace

TEST_P(FullDisk, ProfileSaveKeepsTheOldSettingsFile) {
    ASSERT_EQ(run(kSaveA).code, 0);
    const std::string before = Bytes(settings());
    const Ran refused = full(kSaveB);
    expectRefused(refused);
    EXPECT_EQ(Bytes(settings()), before);
    const Ran again = run(kSaveB);
    EXPECT_EQ(again.code, 0) << again.err;
    EXPECT_NE(Bytes(settings()), before);
    figure("profile save: refused, old file kept, saved once there was room");
}

TEST_P(FullDisk, AGenerationRunStopsAndEveryNameReportedStoredIsKept) {
    ASSERT_EQ(run({"init"}).code, 0);
    const std::vector<std::string> generate = {"--json", "generate", "--mode", "经典", "--surname", "李",
                                               "--gender", "男", "--length", "三字", "--attempts", "200000",
                                               "--seed", "5"};
    const Ran refused = full(generate, 256 * 1024);
    expectRefused(refused);
    std::set<std::string> reported;
    std::istringstream lines(refused.out);
    for (std::string line; std::getline(lines, line);)
        if (nlohmann::json::accept(line) && nlohmann::json::parse(line).value("stored", false))
            reported.insert(nlohmann::json::parse(line)["name"].get<std::string>());
    int kept = 0;
    {
        NameDatabase db;
        ASSERT_TRUE(db.open(DataDirOf(m_root) / kDatabaseFileName));
        for (const std::string& name : reported) {
            EXPECT_TRUE(db.hasName(name)) << name;
            kept += db.hasName(name);
        }
        EXPECT_EQ(db.countNames(), static_cast<int>(reported.size())) << "nothing stored that was not reported";
    }
    const Ran again = run({"generate", "--mode", "经典", "--surname", "李", "--gender", "男", "--length", "三字",
                           "--attempts", "2000", "--seed", "6"});
    EXPECT_EQ(again.code, 0) << again.err;
    figure("generation run: " + std::to_string(reported.size()) + " names reported stored, " +
           std::to_string(kept) + " of them in the database");
}

TEST_P(FullDisk, AFavouritesBatchLeavesNoRowWithoutItsWholeReport) {
    const std::vector<std::string> add = {"favourites", "add", "张伟", "张芳", "张娜", "--surname", "张"};
    test::TempDir reference;
    ASSERT_EQ(RunToEnd(reference.path(), add).first, 0);
    const fs::path folder = DataDirOf(reference.path()) / kFavouritesFolderName;
    ASSERT_EQ(run({"init"}).code, 0);
    const Ran refused = full(add);
    expectRefused(refused);
    const auto expectWholeReports = [&] {
        NameDatabase db;
        EXPECT_TRUE(db.open(DataDirOf(m_root) / kDatabaseFileName));
        const QueryResult rows = db.query("SELECT 文件名 FROM 自选列表");
        for (const auto& row : rows.rows)
            EXPECT_EQ(Bytes(DataDirOf(m_root) / kFavouritesFolderName / row[0]), Bytes(folder / row[0])) << row[0];
        return rows.rowCount();
    };
    expectWholeReports();
    const Ran again = run(add);
    EXPECT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(expectWholeReports(), 3u);
    figure("favourites batch: refused, no row without its report, added once there was room");
}

TEST_P(FullDisk, AnExportKeepsTheOldFile) {
    ASSERT_EQ(run({"generate", "--mode", "经典", "--surname", "王", "--gender", "女", "--length", "三字",
                   "--attempts", "3000", "--seed", "7"})
                  .code,
              0);
    const fs::path file = m_root / "names.csv";
    ASSERT_EQ(run({"export", "--surname", "王", "--format", "csv", "--out", file.string()}).code, 0);
    const std::string before = Bytes(file);
    const std::vector<std::string> sorted = {"export", "--surname", "王", "--format", "csv", "--sort", "score",
                                             "--out", file.string()};
    const Ran refused = full(sorted);
    expectRefused(refused);
    EXPECT_EQ(Bytes(file), before);
    const Ran again = run(sorted);
    EXPECT_EQ(again.code, 0) << again.err;
    EXPECT_NE(Bytes(file), before);
    figure("export: refused, old file kept, written once there was room");
}

TEST_P(FullDisk, TheTroubleshootingResetKeepsTheSettingsFile) {
    ASSERT_EQ(run(kSaveA).code, 0);
    const std::string before = Bytes(settings());
    const Ran refused = full({"initial-data"});
    expectRefused(refused);
    EXPECT_EQ(Bytes(settings()), before);
    const Ran again = run({"initial-data"});
    EXPECT_EQ(again.code, 0) << again.err;
    EXPECT_NE(Bytes(settings()), before);
    figure("troubleshooting reset: refused, old file kept, set once there was room");
}

INSTANTIATE_TEST_SUITE_P(CrashSafety, FullDisk, ::testing::Values(FullBy::Tmpfs, FullBy::FileSizeLimit),
                         [](const auto& info) { return info.param == FullBy::Tmpfs ? "Tmpfs" : "FileSizeLimit"; });

// ---- A damaged database: repaired at the next command, the user told the rows saved and the file's place.

namespace {

// The path the repair message names as the damaged file's new place.
fs::path AsidePlace(const std::string& message) {
    const std::string mark = "已移到 ";
    const size_t at = message.find(mark);
    if (at == std::string::npos) return {};
    const size_t end = message.find_first_of("。\n", at + mark.size());
    return message.substr(at + mark.size(), end == std::string::npos ? std::string::npos : end - at - mark.size());
}

} // namespace

TEST(CrashSafety, ADatabaseCutInHalfIsRepairedAndTheCommandGoesOn) {
    test::TempDir root, scratch;
    ASSERT_EQ(RunToEnd(root.path(), {"generate", "--mode", "经典", "--surname", "李", "--gender", "男", "--length",
                                     "三字", "--attempts", "3000", "--seed", "3"})
                  .first,
              0);
    const fs::path database = DataDirOf(root.path()) / kDatabaseFileName;
    fs::resize_file(database, fs::file_size(database) / 2);
    const Ran names = RunCaptured(root.path(), {"names", "--surname", "李"}, scratch.path());
    EXPECT_EQ(names.code, 0) << names.err;
    for (const std::string& table : UserTables()) EXPECT_NE(names.err.find(table + " "), std::string::npos) << names.err;
    const fs::path aside = AsidePlace(names.err);
    EXPECT_TRUE(fs::exists(aside)) << names.err;
    const Ran again = RunCaptured(root.path(), {"names", "--surname", "李"}, scratch.path());
    EXPECT_EQ(again.code, 0);
    EXPECT_EQ(again.err, "");
    ExpectSoundDatabase(root.path());
}

TEST(CrashSafety, GarbagePagesAreFoundByTheFirstStatementThatMeetsThem) {
    test::TempDir root, scratch;
    ASSERT_EQ(RunToEnd(root.path(), {"init"}).first, 0);
    const fs::path database = DataDirOf(root.path()) / kDatabaseFileName;
    const std::string header = Bytes(database).substr(0, 100);
    const size_t pageSize = (static_cast<unsigned char>(header[16]) << 8 | static_cast<unsigned char>(header[17]));
    const size_t pages = fs::file_size(database) / pageSize;
    {
        std::fstream f(database, std::ios::in | std::ios::out | std::ios::binary);
        for (size_t page = 2; page <= pages / 2; ++page) {
            f.seekp(static_cast<std::streamoff>((page - 1) * pageSize));
            f << std::string(pageSize, '\x5A');
        }
    }
    const Ran poems = RunCaptured(root.path(), {"poems", "--poet", "李白"}, scratch.path());
    EXPECT_EQ(poems.code, 2);
    EXPECT_NE(poems.err.find("已损坏"), std::string::npos) << poems.err;
    EXPECT_TRUE(fs::exists(AsidePlace(poems.err))) << poems.err;
    const Ran again = RunCaptured(root.path(), {"poems", "--poet", "李白"}, scratch.path());
    EXPECT_EQ(again.code, 0) << again.err;
    EXPECT_NE(again.out.find("静夜思"), std::string::npos);
    ExpectSoundDatabase(root.path());
}
