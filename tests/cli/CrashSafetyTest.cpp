// seldora-cli killed (SIGKILL) at random moments while it saves the profile, stores a generation run,
// adds a batch of favourites and exports a list, then started again. The settings file, an exported file
// and each frozen favourite report are the old or the new file, never a torn one; the database opens and
// is sound, every row the program reported as stored is there, and nothing is stored twice.
#include "core/app/DataFolder.h"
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
#include <map>
#include <random>
#include <set>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace seldora;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

const fs::path kCli = fs::path(SELDORA_BINARY_DIR) / "seldora-cli";

// One run of seldora-cli over a data root, standard output into a file.
class CliChild {
public:
    CliChild(const fs::path& root, std::vector<std::string> args, const fs::path& out) {
        args.insert(args.begin(), {kCli.string(), "--data-root", root.string()});
        m_pid = fork();
        if (m_pid == 0) {
            const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int null = open("/dev/null", O_WRONLY);
            dup2(fd, 1);
            dup2(null, 2);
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
}
