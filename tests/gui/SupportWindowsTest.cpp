#include "core/app/IniFile.h"
#include "core/app/SettingsFile.h"
#include "gui/app/Artwork.h"
#include "gui/app/HelpWindow.h"
#include "gui/app/Session.h"
#include "gui/app/SkinWindow.h"
#include "gui/app/ThemeSwitcher.h"
#include "gui/app/TroubleshootingWindow.h"
#include "gui/GuiTestSupport.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace seldora;
using namespace seldora::test;
namespace fs = std::filesystem;

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// The theme is application-wide: each test that changes it puts the default back.
struct DefaultThemeAfterwards {
    ~DefaultThemeAfterwards() { gui::ApplyTheme(kDefaultTheme); }
};

} // namespace

TEST(SkinWindow, TwelveNumberedButtonsInThreeColumnsAndFourRows) {
    TestApplication();
    gui::SkinWindow window;
    EXPECT_EQ(window.windowTitle(), Q("更换皮肤"));
    EXPECT_EQ(window.size(), QSize(441, 263));
    auto* grid = qobject_cast<QGridLayout*>(window.layout());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->columnCount(), 3);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column) {
            auto* button = qobject_cast<QPushButton*>(grid->itemAtPosition(row, column)->widget());
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->text(), QString::number(row * 3 + column + 1));
        }
}

TEST(SkinWindow, ASkinReachesOpenAndLaterWindowsAtOnce) {
    DefaultThemeAfterwards restore;
    WindowFixture f;
    gui::ApplyTheme(kDefaultTheme);
    QDialog openBefore;
    openBefore.show();
    f.window->findChild<QToolButton*>(Q("更换皮肤"))->click();
    auto* skins = f.find<gui::SkinWindow>("更换皮肤");
    ASSERT_NE(skins, nullptr);
    EXPECT_TRUE(skins->isVisible());

    skins->findChild<QPushButton*>(Q("皮肤7"))->click();
    const Theme& seven = Themes()[7];
    EXPECT_EQ(gui::CurrentThemeIndex(), 7);
    QDialog openAfter;
    openAfter.show();
    for (QWidget* w : {static_cast<QWidget*>(&openBefore), static_cast<QWidget*>(&openAfter),
                       static_cast<QWidget*>(f.window.get()), static_cast<QWidget*>(skins)}) {
        w->ensurePolished();
        EXPECT_EQ(w->palette().color(QPalette::Window), gui::ToQColor(seven.window)) << w->objectName().toStdString();
    }
    // The choice is not written anywhere: nothing but what the window itself keeps lands in the data folder.
    EXPECT_FALSE(fs::exists(f.context.dataDir / kSettingsFileName));
}

TEST(Artwork, TheBackgroundPictureNeverTakesTextBelowFourAndAHalfToOne) {
    TestApplication();
    for (const Theme& theme : Themes()) {
        const QImage picture = gui::DrawBackgroundPicture(QSize(240, 160), theme);
        double worst = 21;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                const Rgb at{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                             static_cast<std::uint8_t>(c.blue())};
                worst = std::min({worst, ContrastRatio(theme.windowText, at), ContrastRatio(theme.alert, at)});
            }
        EXPECT_GE(worst, 4.5) << theme.name;
        EXPECT_NE(picture.pixelColor(120, 155), gui::ToQColor(theme.window)) << theme.name << ": hills are drawn";
    }
}

TEST(TroubleshootingWindow, PagesAndTextsAsTheUserSeesThem) {
    WindowFixture f;
    f.window->findChild<QToolButton*>(Q("异常处理"))->click();
    auto* window = f.find<gui::TroubleshootingWindow>("异常处理中心");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), Q("异常处理中心"));
    EXPECT_EQ(window->size(), QSize(516, 450));
    const char* captions[] = {"数据库链接异常", "显示乱码", "显示不全", "WIN7以上报应用程序错误"};
    ASSERT_EQ(window->tabs()->count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(window->tabs()->tabText(i), Q(captions[i]));
    EXPECT_EQ(window->initialDataText()->text(), Q("1、先双击　红色字体　的此文本后，再重新运行软件，看是否恢复正常了。"));
    EXPECT_EQ(window->initialDataText()->property("textRole").toString(), Q("alert"));
    for (const char* link : {"点击进入帮助中心", "查看设置步骤", "详细设置　点击进入"})
        EXPECT_NE(window->findChild<QLabel*>(Q(link)), nullptr) << link;

    // A help link opens the page the program carries, at its topic, naming this data folder.
    emit window->findChild<QLabel*>(Q("详细设置　点击进入"))->linkActivated(QStringLiteral("#crash"));
    ASSERT_NE(window->helpWindow(), nullptr);
    EXPECT_TRUE(window->helpWindow()->isVisible());
    EXPECT_TRUE(window->helpWindow()->browser()->toPlainText().contains(
        QString::fromStdString(f.context.dataDir.string())));
    EXPECT_TRUE(f.dialogs.openedUrls.empty());
}

TEST(TroubleshootingWindow, DoubleClickSaysWhenTheSettingsFileCannotBeWritten) {
    WindowFixture f;
    fs::create_directories(f.context.dataDir / kSettingsFileName); // a folder where the file should be
    gui::TroubleshootingWindow window(f.context);
    SendMouse(window.initialDataText(), QEvent::MouseButtonDblClick);
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.dialogs.messages[0].title, "提示");
    EXPECT_NE(f.dialogs.messages[0].text.find("设置没有成功"), std::string::npos);
    EXPECT_NE(f.dialogs.messages[0].text.find((f.context.dataDir / kSettingsFileName).string()), std::string::npos);
}

// The whole way: a profile and generated names, the double click, a restart; the database is fresh and
// the profile is still there.
TEST(TroubleshootingWindow, InitialDataGivesAFreshDatabaseAtTheNextStartAndKeepsTheProfile) {
    TestApplication();
    TempDir root;
    FakeDialogs dialogs;
    const fs::path dataDir = DataDirOf(root.path());
    BabyProfile profile;
    profile.surname = "欧阳";
    profile.year = "2020";
    profile.month = "06";
    fs::create_directories(dataDir);
    ASSERT_TRUE(WriteProfile(dataDir / kSettingsFileName, profile));

    auto start = [&] {
        auto session = gui::StartSession({root.path()}, root / "program", dialogs);
        session->context().hooks = FixedElementHooks();
        return session;
    };
    {
        auto session = start();
        auto window = std::make_unique<gui::MainWindow>(session->context());
        session->attach(*window);
        ASSERT_TRUE(session->databaseOpen());
        NameRecord record;
        record.name = "欧阳明";
        record.surname = "欧阳";
        record.mode = "经典";
        ASSERT_TRUE(session->context().database->storeNameRecord(record));
        ASSERT_EQ(session->context().database->countNames(), 1);

        window->findChild<QToolButton*>(Q("异常处理"))->click();
        auto* trouble = window->findChild<gui::TroubleshootingWindow*>();
        ASSERT_NE(trouble, nullptr);
        SendMouse(trouble->initialDataText(), QEvent::MouseButtonDblClick);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, "设置成功，请关闭软件后，重新运行软件！");
        EXPECT_EQ(dialogs.messages[0].title, "提示");
        IniFile ini;
        ini.load(dataDir / kSettingsFileName);
        EXPECT_EQ(ini.value(kProfileSection, kInitialDataKey), "是");
        // Nothing happens before the restart.
        EXPECT_EQ(session->context().database->countNames(), 1);
        session->shutdown();
    }
    auto session = start();
    auto window = std::make_unique<gui::MainWindow>(session->context());
    session->attach(*window);
    EXPECT_TRUE(session->outcome().databaseReplaced);
    ASSERT_TRUE(session->databaseOpen());
    EXPECT_EQ(session->context().database->countNames(), 0);
    EXPECT_EQ(window->findChild<QLineEdit*>(Q("编辑框姓氏"))->text(), Q("欧阳"));
    IniFile ini;
    ini.load(dataDir / kSettingsFileName);
    EXPECT_EQ(ini.value(kProfileSection, kInitialDataKey), "");
    EXPECT_EQ(ini.value(kProfileSection, "年"), "2020");
    session->shutdown();
}
