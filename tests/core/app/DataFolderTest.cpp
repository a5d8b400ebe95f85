/*
 * Checks how a start prepares the data folder. It covers picking the first usable root, writing
 * the packed database image and the surname index page only when they are needed, removing stale
 * temporary files, moving a damaged database aside, and the reset marker that wipes the seldora
 * folder of every root. Most tests build StartupInputs over their own temporary directory with
 * Inputs, call PrepareDataFolder (often twice, to see what a second start keeps) and then inspect
 * the files on disk. The 初始数据 key under 个人信息 in seldora.ini is set by RequestInitialData, and the
 * next start spends it by replacing the database.
 */
#include "core/app/DataFolder.h"
#include "core/app/Files.h"
#include "core/app/IniFile.h"
#include "core/text/Gbk.h"
#include "core/text/PackedBlob.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace seldora;
namespace fs = std::filesystem;

namespace {

// The inputs keep a view of `image`: the caller keeps it alive.
StartupInputs Inputs(const test::TempDir& dir, std::vector<fs::path> roots, const std::string& image) {
    StartupInputs in;
    in.roots = std::move(roots);
    // The marker folder sits inside the test's own directory and is created here, so
    // WriteResetMarker can succeed without touching any real configuration.
    in.markerDir = dir / "program";
    fs::create_directories(in.markerDir);
    in.databaseImage = image;
    in.surnameIndexPage = "<html>index</html>";
    return in;
}

// Bytes that start like a database file.
std::string DatabaseBytes(const std::string& rest) { return std::string("SQLite format 3\0", 16) + rest; }

// A settings file whose profile asks for a fresh database at the next start.
void RequestFreshDatabase(const fs::path& dataDir) {
    // The profile holds a surname, so the tests can show it survives, and 初始数据=是, which asks the
    // next start for a fresh database.
    IniFile ini;
    ini.setValue("个人信息", "姓氏", "张");
    ini.setValue("个人信息", "初始数据", "是");
    ini.save(dataDir / "seldora.ini");
}

} // namespace

TEST(DataFolder, FirstStartWritesTheFilesAndSecondStartKeepsThem) {
    test::TempDir dir;
    // The image is packed from bytes that carry the database header, so a later start sees the
    // unpacked file as a database and keeps it.
    const std::string image = PackBlob(DatabaseBytes("database bytes"));
    auto in = Inputs(dir, {dir / "root"}, image);
    StartupOutcome first = PrepareDataFolder(in);
    // The data folder is always the root plus seldora/data.
    EXPECT_EQ(first.dataDir, dir / "root" / "seldora" / "data");
    EXPECT_TRUE(first.databaseReplaced);
    EXPECT_EQ(ReadFileBytes(first.dataDir / "newdata.dll"), DatabaseBytes("database bytes"));
    EXPECT_EQ(ReadFileBytes(first.dataDir / "姓氏起源.htm"), "<html>index</html>");
    EXPECT_TRUE(fs::exists(first.dataDir / "1.txt"));

    // Both files are changed as a user might change them. The second start must keep both and
    // report that it did not replace the database.
    WriteFileAtomically(first.dataDir / "newdata.dll", DatabaseBytes("user names"));
    WriteFileAtomically(first.dataDir / "姓氏起源.htm", "edited");
    StartupOutcome second = PrepareDataFolder(in);
    EXPECT_FALSE(second.databaseReplaced);
    EXPECT_EQ(ReadFileBytes(second.dataDir / "newdata.dll"), DatabaseBytes("user names"));
    EXPECT_EQ(ReadFileBytes(second.dataDir / "姓氏起源.htm"), "edited");
}

TEST(DataFolder, FallsBackToTheNextRootWhenTheFirstIsNotWritable) {
    // A plain file where the root folder should be blocks it even for root, who writes through permissions.
    test::TempDir dir;
    // A plain file at the root path makes the first root unusable.
    test::WriteText(dir / "blocked", "a file, not a folder");
    const std::string image = PackBlob("db");
    auto in = Inputs(dir, {dir / "blocked", dir / "second"}, image);
    StartupOutcome out = PrepareDataFolder(in);
    // PrepareDataFolder moves on to the second root.
    EXPECT_EQ(out.dataDir, dir / "second" / "seldora" / "data");
    // With no usable root, ChooseDataDir returns an empty path.
    EXPECT_EQ(ChooseDataDir({dir / "blocked"}), fs::path());
    // Never without the user's knowing: the folder that failed, why, where the data went and what to do.
    for (const std::string& part : {(dir / "blocked" / "seldora" / "data").string(), std::string("路径中有一段不是文件夹"),
                                    out.dataDir.string(), std::string("重新开机后可能被清空"), std::string("权限")})
        EXPECT_NE(out.dataDirProblem.find(part), std::string::npos) << part << "\n" << out.dataDirProblem;

    // No root at all: every folder tried is named, and nothing is written anywhere.
    auto none = Inputs(dir, {dir / "blocked"}, image);
    // When the blocked root is the only one, dataDir stays empty and the problem text names the
    // folder tried and the --data-root option.
    const StartupOutcome failed = PrepareDataFolder(none);
    EXPECT_TRUE(failed.dataDir.empty());
    EXPECT_NE(failed.dataDirProblem.find((dir / "blocked" / "seldora" / "data").string()), std::string::npos);
    EXPECT_NE(failed.dataDirProblem.find("--data-root"), std::string::npos);
}

TEST(DataFolder, TheTemporaryRootIsTheUsersOwn) {
    const std::vector<fs::path> roots = DefaultDataRoots();
    ASSERT_FALSE(roots.empty());
    // The last default root carries the effective user id. For example, euid 1000 gives a folder
    // named seldora-1000.
    EXPECT_EQ(roots.back().filename(), "seldora-" + std::to_string(::geteuid()));
}

// Hands a tree to another user (only root can); false where the test cannot do that.
static bool GiveAway(const fs::path& path) {
    // Only root can chown a file to another user, so any other user returns false here and the
    // test that calls this skips.
    if (::geteuid() != 0) return false;
    // lchown changes the owner of a link itself and not of its target, so the walk never reaches
    // outside the tree.
    for (const auto& entry : fs::recursive_directory_iterator(path))
        if (::lchown(entry.path().c_str(), 65534, 65534) != 0) return false;
    return ::lchown(path.c_str(), 65534, 65534) == 0;
}

TEST(DataFolder, AnotherUsersTreeIsNeitherUsedNorWiped) {
    test::TempDir dir;
    test::WriteText(dir / "shared" / "seldora" / "data" / "seldora.ini", "someone else's profile");
    if (!GiveAway(dir / "shared" / "seldora")) GTEST_SKIP() << "only root can hand a folder to another user";
    const std::string image = PackBlob("fresh");
    // The other user's root is listed first, so the start has to reject it to reach "mine".
    auto in = Inputs(dir, {dir / "shared", dir / "mine"}, image);
    // With a reset requested, the start reports the reset as done, yet the other user's profile
    // must survive, the data must go to "mine", and the problem text must mention 其他用户.
    ASSERT_TRUE(WriteResetMarker(in.markerDir));
    const StartupOutcome out = PrepareDataFolder(in);
    EXPECT_TRUE(out.resetDone);
    EXPECT_EQ(ReadFileBytes(dir / "shared" / "seldora" / "data" / "seldora.ini"), "someone else's profile");
    EXPECT_EQ(out.dataDir, DataDirOf(dir / "mine"));
    EXPECT_NE(out.dataDirProblem.find("其他用户"), std::string::npos) << out.dataDirProblem;
}

TEST(DataFolder, StaleTemporaryFilesGoOnlyWhenTheirWriterHasEnded) {
    test::TempDir dir;
    const std::string image = PackBlob("fresh");
    auto in = Inputs(dir, {dir / "root"}, image);
    const fs::path data = DataDirOf(dir / "root");
    // The child exits at once and is reaped, which gives the pid of a process that has ended.
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    // Temporary names follow the pattern target.tmp<pid>-<n>, for example seldora.ini.tmp4242-0.
    // The one written here belongs to the ended child.
    const fs::path stale = test::WriteText(data / ("seldora.ini.tmp" + std::to_string(ended) + "-0"), "half");
    // A stale file in the 自选列表 subfolder must also be found.
    const fs::path staleReport =
        test::WriteText(data / "自选列表" / ("zhang san.htm.tmp" + std::to_string(ended) + "-7"), "half");
    // The pid of the test's parent process, which is still running, stands in for a live writer,
    // so its file must stay.
    const fs::path live = test::WriteText(data / ("seldora.ini.tmp" + std::to_string(::getppid()) + "-3"), "writing");
    // This name does not follow the pid pattern, so it counts as the user's own file and is kept.
    const fs::path notOurs = test::WriteText(data / "notes.tmp", "the user's");
    PrepareDataFolder(in);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_FALSE(fs::exists(staleReport));
    EXPECT_TRUE(fs::exists(live)) << "a second running instance keeps its file";
    EXPECT_TRUE(fs::exists(notOurs));
}

TEST(DataFolder, UnreadableImageLeavesAnEmptyDatabaseFile) {
    test::TempDir dir;
    const std::string image = "not a packed blob";
    auto in = Inputs(dir, {dir / "root"}, image);
    StartupOutcome out = PrepareDataFolder(in);
    // An image that cannot be unpacked still leaves a newdata.dll, but an empty one.
    EXPECT_EQ(ReadFileBytes(out.dataDir / "newdata.dll"), "");
}

TEST(DataFolder, ResetMarkerWipesEveryRootsSeldoraFolderOnly) {
    test::TempDir dir;
    test::WriteText(dir / "r1" / "seldora" / "data" / "seldora.ini", "x");
    test::WriteText(dir / "r2" / "seldora" / "data" / "newdata.dll", "y");
    // A folder in the same root but outside seldora is kept by the reset.
    test::WriteText(dir / "r1" / "other" / "keep.txt", "keep");
    // A link inside the tree must be removed, not followed.
    test::WriteText(dir / "outside" / "precious.txt", "precious");
    // A directory link inside the seldora tree points at a folder outside it. The reset removes
    // the link without deleting what it points to.
    fs::create_directory_symlink(dir / "outside", dir / "r1" / "seldora" / "link");
    const std::string image = PackBlob("fresh");
    auto in = Inputs(dir, {dir / "r1", dir / "r2"}, image);
    ASSERT_TRUE(WriteResetMarker(in.markerDir));

    StartupOutcome out = PrepareDataFolder(in);
    EXPECT_TRUE(out.resetDone);
    // Once acted on, run.ini is no longer in the marker folder, so the next start does not wipe
    // again.
    EXPECT_FALSE(fs::exists(in.markerDir / "run.ini"));
    EXPECT_FALSE(fs::exists(dir / "r1" / "seldora" / "data" / "seldora.ini"));
    // The second root loses its whole seldora folder, not just the data subfolder.
    EXPECT_FALSE(fs::exists(dir / "r2" / "seldora"));
    EXPECT_TRUE(fs::exists(dir / "r1" / "other" / "keep.txt"));
    EXPECT_TRUE(fs::exists(dir / "outside" / "precious.txt"));
    // After the wipe, the start writes the fresh image into the first root.
    EXPECT_EQ(ReadFileBytes(out.dataDir / "newdata.dll"), "fresh");
}

TEST(DataFolder, ResetRefusesASeldoraFolderThatIsALink) {
    test::TempDir dir;
    test::WriteText(dir / "elsewhere" / "data" / "x.txt", "x");
    fs::create_directories(dir / "r1");
    // Here the seldora folder itself is a link. The return value of ApplyResetMarker is not
    // checked, only that the target's file survives.
    fs::create_directory_symlink(dir / "elsewhere", dir / "r1" / "seldora");
    fs::create_directories(dir / "program");
    WriteResetMarker(dir / "program");
    ApplyResetMarker(dir / "program", {dir / "r1"});
    EXPECT_TRUE(fs::exists(dir / "elsewhere" / "data" / "x.txt"));
}

TEST(DataFolder, AMarkerThatCannotBeDeletedWipesNothing) {
    // Were it acted on, every later start would find it again and wipe the data again.
    test::TempDir dir;
    test::WriteText(dir / "r1" / "seldora" / "data" / "seldora.ini", "profile");
    // A folder with content stands where the marker file should be, so the marker cannot be
    // deleted.
    test::WriteText(dir / "program" / kResetMarkerName / "stuck", "");
    // ApplyResetMarker returns false and leaves the profile as it was.
    EXPECT_FALSE(ApplyResetMarker(dir / "program", {dir / "r1"}));
    EXPECT_EQ(ReadFileBytes(dir / "r1" / "seldora" / "data" / "seldora.ini"), "profile");
}

TEST(DataFolder, AProgramInAFolderTheUserCannotWriteKeepsTheMarkerInTheUsersConfigFolder) {
    struct Case {
        const char* programDir;
        bool own;
        const char* configHome;
        const char* home;
        const char* expected;
    };
    // Each case gives the program folder, whether the user owns it, XDG_CONFIG_HOME, HOME, and the
    // marker folder expected.
    const Case cases[] = {
        {"/home/a/seldora/build", true, "/home/a/.cfg", "/home/a", "/home/a/seldora/build"}, // a build tree
        {"/home/a/seldora/build", false, "/home/a/.cfg", "/home/a", "/home/a/.cfg/seldora"},
        {"/usr/bin", false, "/home/a/.cfg", "/home/a", "/home/a/.cfg/seldora"}, // installed
        // Root may write into a system folder; it is still nobody's own folder.
        {"/usr/bin", true, "/root/.cfg", "/root", "/root/.cfg/seldora"},
        {"/opt/seldora", true, nullptr, "/root", "/root/.config/seldora"},
        {"/usr/bin", false, nullptr, "/home/a", "/home/a/.config/seldora"},
        {"/usr/bin", false, "relative/cfg", "/home/a", "/home/a/.config/seldora"}, // only an absolute path counts
        {"/usr/bin", true, nullptr, nullptr, ""},                                  // nowhere to keep it
    };
    for (const Case& c : cases) {
        // ScopedEnv holds both variables for one loop pass only. A null value is itself one of the
        // cases.
        test::ScopedEnv config("XDG_CONFIG_HOME", c.configHome), home("HOME", c.home);
        // In these cases, a folder the user owns that is not a system folder keeps the marker.
        // Otherwise the marker goes to an absolute XDG_CONFIG_HOME/seldora, else to
        // HOME/.config/seldora, and with neither it gets an empty path.
        EXPECT_EQ(ResetMarkerDir(c.programDir, c.own), fs::path(c.expected))
            << c.programDir << " " << c.own << " " << (c.configHome ? c.configHome : "-");
    }
}

TEST(DataFolder, SystemFoldersNeverHoldTheMarker) {
    // These are system folders, with or without a trailing slash. In the next list, /usr2 and
    // /optional are not, so the match is by whole path parts and not by string prefix.
    for (const char* system : {"/usr", "/usr/bin", "/usr/local/bin", "/opt/seldora", "/etc", "/bin/"})
        EXPECT_TRUE(IsSystemFolder(system)) << system;
    for (const char* own : {"/home/a/bin", "/tmp/build", "/root/seldora", "/usr2", "/optional"})
        EXPECT_FALSE(IsSystemFolder(own)) << own;
    // WriteResetMarker refuses a system folder and also an empty path, and ApplyResetMarker with
    // nothing given reports failure.
    EXPECT_FALSE(WriteResetMarker("/usr/bin"));
    EXPECT_FALSE(fs::exists(fs::path("/usr/bin") / kResetMarkerName));
    EXPECT_FALSE(WriteResetMarker({}));
    EXPECT_FALSE(ApplyResetMarker({}, {}));
}

TEST(DataFolder, TheMarkerFolderIsMadeWhenMissing) {
    test::TempDir dir;
    const fs::path markerDir = dir / "config" / "seldora";
    // The marker folder and its parents are created when they are missing.
    ASSERT_TRUE(WriteResetMarker(markerDir));
    test::WriteText(dir / "r1" / "seldora" / "data" / "seldora.ini", "profile");
    EXPECT_TRUE(ApplyResetMarker(markerDir, {dir / "r1"}));
    EXPECT_FALSE(fs::exists(dir / "r1" / "seldora"));
    EXPECT_FALSE(fs::exists(markerDir / kResetMarkerName));
}

TEST(DataFolder, AFreshDatabaseNeverInheritsTheLogOfTheOldOne) {
    test::TempDir dir;
    const std::string image = PackBlob("fresh image");
    auto in = Inputs(dir, {dir / "root"}, image);
    const fs::path data = DataDirOf(dir / "root");
    // The -wal and -shm files beside the old database must not be paired with the fresh image.
    test::WriteText(data / "newdata.dll", "old names");
    test::WriteText(data / "newdata.dll-wal", "log of the old file");
    test::WriteText(data / "newdata.dll-shm", "index of that log");
    RequestFreshDatabase(data);
    PrepareDataFolder(in);
    EXPECT_EQ(ReadFileBytes(data / "newdata.dll"), "fresh image");
    EXPECT_FALSE(fs::exists(data / "newdata.dll-wal"));
    EXPECT_FALSE(fs::exists(data / "newdata.dll-shm"));

    // A log left beside a database that went missing some other way goes too.
    fs::remove(data / "newdata.dll");
    // A log left without its database is also removed on the next start.
    test::WriteText(data / "newdata.dll-wal", "stray log");
    PrepareDataFolder(in);
    EXPECT_FALSE(fs::exists(data / "newdata.dll-wal"));
}

TEST(DataFolder, InitialDataKeyReplacesTheDatabaseAndKeepsTheProfile) {
    test::TempDir dir;
    const std::string image = PackBlob("fresh image");
    auto in = Inputs(dir, {dir / "root"}, image);
    const fs::path data = DataDirOf(dir / "root");
    test::WriteText(data / "newdata.dll", "old names");
    RequestFreshDatabase(data);

    PrepareDataFolder(in);
    EXPECT_EQ(ReadFileBytes(data / "newdata.dll"), "fresh image");
    IniFile after;
    after.load(data / "seldora.ini");
    // The key stays in the file with an empty value, so it is spent but not deleted, and the
    // surname is untouched.
    EXPECT_EQ(after.value("个人信息", "初始数据"), "");
    EXPECT_TRUE(after.contains("个人信息", "初始数据"));
    EXPECT_EQ(after.value("个人信息", "姓氏"), "张");
}

TEST(DataFolder, AskingForInitialDataWritesOnlyThatKeyAndTheNextStartUsesItOnce) {
    test::TempDir dir;
    const std::string image = PackBlob(DatabaseBytes("fresh image"));
    auto in = Inputs(dir, {dir / "root"}, image);
    const fs::path data = PrepareDataFolder(in).dataDir;
    WriteFileAtomically(data / "newdata.dll", DatabaseBytes("generated names"));
    // This file is written by hand, with a comment, spaces around =, CRLF line ends and a second
    // section, and is stored as GBK. It tests that only the key's value is edited.
    const std::string before = "; written by hand\r\n[个人信息]\r\n姓氏 = 欧阳\r\n初始数据=\r\n年=2014\r\n\r\n[其他]\r\nx=1\r\n";
    WriteFileAtomically(data / "seldora.ini", ToGbk(before));

    // Compared byte for byte, the only change is 是 added after 初始数据=.
    ASSERT_TRUE(RequestInitialData(data));
    std::string expected = before;
    expected.replace(expected.find("初始数据="), std::string("初始数据=").size(), "初始数据=是");
    EXPECT_EQ(ReadFileBytes(data / "seldora.ini"), ToGbk(expected));

    // The restart replaces the database and empties the key again, which gives back exactly the
    // bytes that were there before.
    const StartupOutcome restart = PrepareDataFolder(in);
    EXPECT_TRUE(restart.databaseReplaced);
    EXPECT_EQ(ReadFileBytes(data / "newdata.dll"), DatabaseBytes("fresh image"));
    EXPECT_EQ(ReadFileBytes(data / "seldora.ini"), ToGbk(before)); // the key is spent, nothing else moved

    WriteFileAtomically(data / "newdata.dll", DatabaseBytes("names of the new run"));
    // The key was spent, so a third start keeps whatever database it finds.
    EXPECT_FALSE(PrepareDataFolder(in).databaseReplaced);
    EXPECT_EQ(ReadFileBytes(data / "newdata.dll"), DatabaseBytes("names of the new run"));
}

TEST(DataFolder, AskingForInitialDataWithoutASettingsFileStartsOne) {
    test::TempDir dir;
    fs::create_directories(dir / "data");
    ASSERT_TRUE(RequestInitialData(dir / "data"));
    // With no settings file, a new one is made holding only the section and the key, with CRLF
    // line ends and GBK encoding.
    EXPECT_EQ(ReadFileBytes(dir / "data" / "seldora.ini"), ToGbk("[个人信息]\r\n初始数据=是\r\n"));
}

TEST(DataFolder, AskingForInitialDataFailsWithoutTouchingWhatItCannotRead) {
    test::TempDir dir;
    // A settings "file" that cannot be read is never replaced by one holding only the key.
    fs::create_directories(dir / "unreadable" / "seldora.ini");
    EXPECT_FALSE(RequestInitialData(dir / "unreadable"));
    EXPECT_TRUE(fs::is_directory(dir / "unreadable" / "seldora.ini"));
    EXPECT_FALSE(RequestInitialData(dir / "missing folder"));
    EXPECT_FALSE(RequestInitialData({}));
}

TEST(DataFolder, AnEmptyDatabaseIsWrittenAgainAndOneThatIsNoDatabaseIsMovedAside) {
    test::TempDir dir;
    const std::string image = PackBlob(DatabaseBytes("fresh image"));
    auto in = Inputs(dir, {dir / "root"}, image);
    const fs::path data = DataDirOf(dir / "root");

    // An empty file is rewritten with the image, and no copy is moved aside.
    test::WriteText(data / "newdata.dll", "");
    StartupOutcome emptied = PrepareDataFolder(in);
    EXPECT_TRUE(emptied.databaseReplaced);
    EXPECT_TRUE(emptied.databaseMovedAside.empty()) << "an empty file holds nothing to keep";
    EXPECT_EQ(ReadFileBytes(data / "newdata.dll"), DatabaseBytes("fresh image"));

    // A file without the database header is moved aside in the same folder under a name containing
    // ".bad". Its -wal file moves with it, to the same name plus -wal.
    test::WriteText(data / "newdata.dll", "not a database, but perhaps the user's only copy");
    test::WriteText(data / "newdata.dll-wal", "its log");
    StartupOutcome damaged = PrepareDataFolder(in);
    EXPECT_TRUE(damaged.databaseReplaced);
    ASSERT_FALSE(damaged.databaseMovedAside.empty());
    EXPECT_EQ(damaged.databaseMovedAside.parent_path(), data);
    EXPECT_NE(damaged.databaseMovedAside.filename().string().find(".bad"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(damaged.databaseMovedAside), "not a database, but perhaps the user's only copy");
    EXPECT_EQ(ReadFileBytes(damaged.databaseMovedAside.string() + "-wal"), "its log");
    EXPECT_EQ(ReadFileBytes(data / "newdata.dll"), DatabaseBytes("fresh image"));
    EXPECT_FALSE(fs::exists(data / "newdata.dll-wal"));
    // The message shown for a moved database includes the moved file's full path.
    EXPECT_NE(DatabaseMovedMessage(damaged.databaseMovedAside).find(damaged.databaseMovedAside.string()),
              std::string::npos);

    // The same start again moves nothing: the fresh file is a database.
    EXPECT_TRUE(PrepareDataFolder(in).databaseMovedAside.empty());
    // A second damaged file in the same second gets a name of its own.
    test::WriteText(data / "newdata.dll", "damaged again");
    // A second damaged file moved in the same second gets a different name, and the first moved
    // copy stays unchanged.
    const fs::path second = PrepareDataFolder(in).databaseMovedAside;
    ASSERT_FALSE(second.empty());
    EXPECT_NE(second, damaged.databaseMovedAside);
    EXPECT_EQ(ReadFileBytes(damaged.databaseMovedAside), "not a database, but perhaps the user's only copy");
}
