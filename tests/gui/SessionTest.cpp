#include "core/app/Files.h"
#include "core/app/SettingsFile.h"
#include "gui/app/BabyPage.h"
#include "gui/app/BabyPageController.h"
#include "gui/app/DesktopIntegration.h"
#include "gui/app/Session.h"
#include "gui/GuiTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>

using namespace seldora;
using namespace seldora::test;
namespace fs = std::filesystem;

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

struct SessionFixture {
    TempDir root;
    FakeDialogs dialogs;
    std::unique_ptr<gui::Session> session;
    std::unique_ptr<gui::MainWindow> window;
    std::string favourableAskedFor; // the birth moment the favourable element was computed from

    void start() {
        TestApplication();
        session = gui::StartSession({root.path()}, root / "program", dialogs);
        session->context().hooks = FixedElementHooks();
        session->context().hooks.favourableElement = [this](const BabyProfile& p) {
            favourableAskedFor = p.birthDateTimeText();
            return std::string("金 水");
        };
        window = std::make_unique<gui::MainWindow>(session->context());
        session->attach(*window);
    }
    ~SessionFixture() {
        if (session) session->shutdown();
        window.reset();
    }
    fs::path dataDir() const { return DataDirOf(root.path()); }
};

} // namespace

TEST(Session, StartLoadsTheStoredProfileBeforeComputingTheFavourableElement) {
    SessionFixture f;
    BabyProfile stored;
    stored.surname = "李";
    stored.year = "1999";
    stored.month = "12";
    stored.hour = "23";
    stored.boy = false;
    stored.elements = {false, true, false, false, false};
    fs::create_directories(f.dataDir());
    ASSERT_TRUE(WriteProfile(f.dataDir() / kSettingsFileName, stored));
    f.start();

    EXPECT_TRUE(f.session->databaseOpen());
    EXPECT_TRUE(f.session->startupProblem().empty());
    EXPECT_TRUE(fs::exists(f.dataDir() / kDatabaseFileName));
    EXPECT_EQ(f.window->findChild<QLineEdit*>(Q("编辑框姓氏"))->text(), Q("李"));
    EXPECT_EQ(f.window->findChild<QComboBox*>(Q("组合框年1"))->currentText(), Q("1999"));
    EXPECT_FALSE(f.window->findChild<QWidget*>(Q("选择框4"))->isEnabled()); // 李 locks 木
    EXPECT_EQ(f.favourableAskedFor, "1999-12-01 23:01:00");
    EXPECT_EQ(f.session->context().favourableText, "金水");
    EXPECT_EQ(f.session->context().currentSurname, "李");
    EXPECT_EQ(f.window->currentTab(), 0);
    EXPECT_TRUE(f.window->statusMessage().isEmpty());
}

TEST(Session, FirstStartWithoutProfileAsksForTheBabyInformation) {
    SessionFixture f;
    f.start();
    EXPECT_EQ(f.window->statusMessage(), Q(gui::kProfileMissingStatus));
    EXPECT_EQ(f.window->currentTab(), 0);
    EXPECT_EQ(f.favourableAskedFor, "2014-01-01 01:01:00");
}

TEST(Session, DatabaseThatCannotBeOpenedIsReportedInTheStatusBar) {
    SessionFixture f;
    // Starts like a database, so it is not moved aside, but its pages are garbage.
    WriteText(f.dataDir() / kDatabaseFileName, std::string("SQLite format 3\0", 16) + std::string(4096, 'x'));
    f.start();
    EXPECT_FALSE(f.session->databaseOpen());
    const QString status = f.window->statusMessage();
    EXPECT_TRUE(status.contains(QString::fromStdString((f.dataDir() / kDatabaseFileName).string()))) << status.toStdString();
    EXPECT_TRUE(status.contains(Q("异常处理"))) << status.toStdString();
}

TEST(Session, AFileThatIsNoDatabaseIsMovedAsideAndAnUnreadableSettingsFileNamedInTheStatusBar) {
    SessionFixture f;
    WriteText(f.dataDir() / kDatabaseFileName, "this is not a database");
    fs::create_directories(f.dataDir() / kSettingsFileName);
    f.start();
    EXPECT_TRUE(f.session->databaseOpen()) << "a fresh database was written";
    const QString status = f.window->statusMessage();
    EXPECT_TRUE(status.contains(Q("原文件已移到 ") + QString::fromStdString(f.dataDir().string()))) << status.toStdString();
    EXPECT_TRUE(status.contains(Q("设置文件无法读取：") + QString::fromStdString((f.dataDir() / kSettingsFileName).string())))
        << status.toStdString();
    // However long, the message does not widen the window: it is cut and shown whole as the tooltip.
    auto* part1 = f.window->findChild<QLabel*>(Q("状态条1部分1"));
    EXPECT_EQ(part1->toolTip(), status);
    EXPECT_LE(f.window->minimumSizeHint().width(), 1100);
}

TEST(Session, WithNoDataFolderTheSaveIsRefusedAndNothingLandsInTheCurrentFolder) {
    // The data root is a plain file: no data folder can be made below it, not even by root.
    TempDir elsewhere, workdir;
    const fs::path root = WriteText(elsewhere / "not-a-folder", "a file");
    const fs::path previous = fs::current_path();
    fs::current_path(workdir.path());
    FakeDialogs dialogs;
    TestApplication();
    auto session = gui::StartSession({root}, elsewhere / "program", dialogs);
    session->context().hooks = FixedElementHooks();
    auto window = std::make_unique<gui::MainWindow>(session->context());
    session->attach(*window);
    // At start: a message box with the whole path and the remedy, not only a status line cut short.
    ASSERT_TRUE(ProcessEventsUntil([&] { return !dialogs.messages.empty(); }));
    EXPECT_NE(dialogs.messages.front().text.find((root / "seldora" / "data").string()), std::string::npos)
        << dialogs.messages.front().text;
    EXPECT_NE(dialogs.messages.front().text.find("--data-root"), std::string::npos);

    window->findChild<QLineEdit*>(Q("编辑框姓氏"))->setText(Q("张"));
    dialogs.messages.clear();
    window->findChild<QPushButton*>(Q("按钮保存设置"))->click();
    const std::vector<std::string> shown = dialogs.texts();
    const bool refused = std::any_of(shown.begin(), shown.end(), [](const std::string& t) {
        return t.find("宝宝信息没有保存") != std::string::npos;
    });
    EXPECT_TRUE(refused) << ::testing::PrintToString(shown);
    EXPECT_FALSE(window->statusMessage().contains(Q("已完成"))) << window->statusMessage().toStdString();
    EXPECT_TRUE(fs::is_empty(workdir.path())) << "nothing is written into the current folder";
    EXPECT_EQ(ReadFileBytes(root), "a file");
    session->shutdown();
    window.reset();
    fs::current_path(previous);
}

TEST(Session, ADatabaseFoundDamagedAfterTheStartIsRepairedWithTheUsersRows) {
    SessionFixture f;
    f.start();
    ASSERT_TRUE(f.session->databaseOpen());
    ASSERT_TRUE(f.session->context().database->storeNameRecord({"张三", "张", "经典", "", "", "", "", "", 80}));
    f.session->shutdown();
    f.window.reset();
    f.session.reset();
    // Garbage over the pages after the first half: the size is right, only the pages tell.
    const fs::path database = f.dataDir() / kDatabaseFileName;
    {
        std::fstream file(database, std::ios::in | std::ios::out | std::ios::binary);
        const auto size = static_cast<std::streamoff>(fs::file_size(database));
        file.seekp(size / 2);
        file << std::string(static_cast<size_t>(size / 4), '\x5A');
    }
    f.dialogs.messages.clear();
    f.start();
    ASSERT_TRUE(ProcessEventsUntil([&] {
        const auto texts = f.dialogs.texts();
        return std::any_of(texts.begin(), texts.end(),
                           [](const std::string& t) { return t.find("已移到") != std::string::npos; });
    }));
    const std::string text = f.dialogs.messages.back().text;
    EXPECT_NE(text.find("生成名字 "), std::string::npos) << text;
    EXPECT_TRUE(f.session->databaseOpen());
    EXPECT_TRUE(f.session->context().database->quickCheck());
}

TEST(Session, ShutdownJoinsEveryWorkerBeforeTheDatabaseCloses) {
    SessionFixture f;
    f.start();
    auto& context = f.session->context();
    std::atomic<bool> openWhenStopped{false}, calledBack{false};
    ASSERT_TRUE(context.workers.start([&](std::stop_token stop) {
        while (!stop.stop_requested()) std::this_thread::yield();
        openWhenStopped = context.database->isOpen();
    }));
    context.workers.add([&] { calledBack = context.database->isOpen(); });
    f.session->shutdown();
    EXPECT_TRUE(openWhenStopped);
    EXPECT_TRUE(calledBack);
    EXPECT_FALSE(f.session->databaseOpen());
    EXPECT_FALSE(context.workers.start([](std::stop_token) {}));
}

TEST(Session, DoubleClickOnTheFullNameLabelArmsTheResetAfterConfirmation) {
    for (bool confirmed : {false, true}) {
        WindowFixture f;
        fs::create_directories(f.context.resetMarkerDir);
        f.dialogs.confirmAnswers = {confirmed};
        SendMouse(f.find<QLabel>("完整名字"), QEvent::MouseButtonDblClick);
        EXPECT_EQ(fs::exists(f.context.resetMarkerDir / kResetMarkerName), confirmed);
        EXPECT_EQ(f.dialogs.messages.back().title, "特别提示");
    }
}

TEST(Session, CommandLine) {
    struct Case {
        QStringList args;
        bool ok;
        const char* root; // expected --data-root, nullptr for none
    };
    const std::vector<Case> cases = {
        {{"seldora"}, true, nullptr},
        {{"seldora", "--data-root", "/srv/names"}, true, "/srv/names"},
        {{"seldora", "--data-root"}, false, nullptr},
        {{"seldora", "--data-rot", "/x"}, false, nullptr},
    };
    for (const Case& c : cases) {
        QString error;
        const auto parsed = gui::ParseSessionArguments(c.args, error);
        ASSERT_EQ(parsed.has_value(), c.ok) << c.args.join(' ').toStdString();
        if (!c.ok) {
            EXPECT_FALSE(error.isEmpty());
            continue;
        }
        EXPECT_EQ(parsed->dataRoot.has_value(), c.root != nullptr);
        if (c.root) {
            EXPECT_EQ(*parsed->dataRoot, fs::path(c.root));
        }
    }
}

TEST(DesktopIntegration, TemporaryFolderIsMatchedByWholeComponents) {
    struct Case {
        const char *folder, *temp;
        bool inside;
    };
    const std::vector<Case> cases = {
        {"/tmp/xa1234/seldora", "/tmp", true}, {"/tmp", "/tmp/", true},  {"/tmpfiles/seldora", "/tmp", false},
        {"/opt/seldora", "/tmp", false},       {"/tmp/../opt/x", "/tmp", false}, {"/opt/x", "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(gui::IsInsideFolder(c.folder, c.temp), c.inside) << c.folder << " in " << c.temp;
}

TEST(DesktopIntegration, OnlyAnArchiveManagersExtractionFolderCountsAsNotUnpacked) {
    struct Case {
        const char* folder;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"/tmp/seldora/build", false},       // a clone in the temporary folder
        {"/tmp/tmp.Xa81/seldora/build", false},
        {"/tmp", false},
        {"/tmp/.fr-Ab12Cd/seldora", true},   // File Roller, Engrampa
        {"/tmp/xa-Ab12Cd/seldora/bin", true}, // Xarchiver
        {"/tmp/.fr-", false},
        {"/home/a/.fr-x/seldora", false},
    };
    for (const Case& c : cases) EXPECT_EQ(gui::IsArchiveExtractionFolder(c.folder, "/tmp"), c.refused) << c.folder;
}

TEST(DesktopIntegration, LauncherQuotesTheProgramPath) {
    const std::string entry = gui::DesktopEntryText("/home/a b/\"q\"/$x/100%/seldora");
    EXPECT_NE(entry.find("Exec=\"/home/a b/\\\\\"q\\\\\"/\\\\$x/100%%/seldora\"\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("Name=Norvel取名软件\n"), std::string::npos);

    TempDir dir;
    EXPECT_FALSE(gui::WriteDesktopLauncher(dir / "Desktop", "/opt/seldora/seldora")); // no desktop folder
    fs::create_directories(dir / "Desktop");
    ASSERT_TRUE(gui::WriteDesktopLauncher(dir / "Desktop", "/opt/seldora/seldora"));
    const fs::path launcher = dir / "Desktop" / gui::kLauncherFileName;
    EXPECT_NE(fs::status(launcher).permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_FALSE(gui::WriteDesktopLauncher(dir / "Desktop", dir / "Desktop" / "seldora")); // run from the desktop
}

TEST(DesktopIntegration, LaunchersPassTheDesktopEntryValidator) {
    // The installed program's launcher and one whose path needs every kind of quoting.
    for (const char* program : {"/usr/bin/seldora", "/home/a b/\"q\"/$x/`y`/100%/back\\slash/seldora"}) {
        TempDir dir;
        fs::create_directories(dir / "Desktop");
        ASSERT_TRUE(gui::WriteDesktopLauncher(dir / "Desktop", program));
        const fs::path launcher = dir / "Desktop" / gui::kLauncherFileName;
        EXPECT_NE(ReadFileBytes(launcher).value_or("").find("Icon=seldora\n"), std::string::npos);
        const std::string command = "desktop-file-validate '" + launcher.string() + "' > '" +
                                    (dir / "report").string() + "' 2>&1";
        const int code = std::system(command.c_str());
        const std::string report = ReadFileBytes(dir / "report").value_or("");
        EXPECT_EQ(code, 0) << program << "\n" << report;
        EXPECT_EQ(report, "") << program;
    }
}
