#include "core/app/Files.h"
#include "core/text/Gbk.h"
#include "gui/app/AppContext.h"
#include "gui/GuiTestSupport.h"
#include "gui/chars/DictionaryWindow.h"
#include "gui/chars/LocalPageBrowser.h"
#include "gui/numerology/NumerologyPages.h"
#include "gui/numerology/ScorePage.h"
#include "gui/numerology/ScoreReportService.h"
#include "gui/numerology/ScoreWindow.h"
#include "support/FakeDialogs.h"
#include "support/NumerologyDatabase.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

using namespace seldora;
namespace fs = std::filesystem;

namespace {

// A score page over a data folder whose database holds a few numbers and configurations.
struct ScoreFixture {
    QApplication& app = test::TestApplication();
    test::TempDir root;
    test::FakeDialogs dialogs;
    NameDatabase database;
    gui::AppContext context;
    QWidget mainWindow; // stands in for the main window that owns the service and the score window
    gui::ScoreReportService* reports = nullptr;
    gui::ScorePage* page = nullptr;

    ScoreFixture() {
        context.dataDir = root / "data";
        fs::create_directories(context.dataDir);
        std::vector<test::N81Row> numbers;
        for (int n = 1; n <= 81; ++n) {
            const std::string s = std::to_string(n);
            numbers.push_back({s, "（第" + s + "数）数理说明。", "吉", "吉运", "详解第" + s + "数。\r<BR>第二行。"});
        }
        test::CreateNumerologyDatabase(context.dataDir / "newdata.dll", numbers, {{"木火火", "平"}});
        database.open(context.dataDir / "newdata.dll");
        for (const char* c : {"明", "华"})
            database.execute("INSERT INTO 字典(zi, jijie, xiangjie) VALUES (?, ?, ?)",
                             {std::string(c), std::string("<b>") + c + "</b> 基本解释", "详细解释"});
        context.database = &database;
        context.dialogs = &dialogs;
        context.currentSurname = "张";
        reports = new gui::ScoreReportService(context, &mainWindow);
        page = new gui::ScorePage(context, *reports, &mainWindow);
        // The pages live in the main window's tab; the page itself is what is under test.
        mainWindow.resize(600, 400);
        mainWindow.show();
    }
    ~ScoreFixture() { delete reports->window(); }

    template <typename W = QWidget> W* find(QWidget* root, const char* name) const {
        return root->findChild<W*>(QString::fromUtf8(name));
    }
    void click(QWidget* root, const char* name) { find<QPushButton>(root, name)->click(); }
    QString shownFile() const { return reports->window()->browser()->source().fileName(); }
};

void Mouse(QWidget* widget, QEvent::Type type) {
    const QPointF at(2, 2);
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Records the first argument of every emission of a signal.
template <typename Sender, typename Signal> std::shared_ptr<QStringList> Record(Sender* sender, Signal signal) {
    auto list = std::make_shared<QStringList>();
    QObject::connect(sender, signal, sender, [list](auto... args) {
        if constexpr (sizeof...(args) > 0) list->append(std::get<0>(std::tuple(args...)));
        else list->append(QString());
    });
    return list;
}

// Saves a picture of the widget when SELDORA_GRAB_DIR names a folder, for looking at the windows.
void Grab(QWidget* widget, const char* name) {
    const QString dir = qEnvironmentVariable("SELDORA_GRAB_DIR");
    if (!dir.isEmpty()) widget->grab().save(dir + "/" + name + ".png");
}

} // namespace

TEST(ScorePageTest, ScoreNowChecksTheBoxesFirst) {
    const struct {
        const char *surname, *given, *message;
        bool profileRequested;
    } cases[] = {
        {"", "三", gui::ScorePage::kNoSurnameMessage, true},
        {"张", "", gui::ScorePage::kNoGivenNameMessage, false},
        {"张", "  ", gui::ScorePage::kNoGivenNameMessage, false},
        {"张", "三四五六", gui::ScorePage::kNotGriddedMessage, false},
        {"张", "Ab", gui::ScorePage::kNotGriddedMessage, false},
    };
    for (const auto& c : cases) {
        ScoreFixture f;
        const auto profile = Record(f.page, &gui::ScorePage::profileSurnameRequested);
        f.page->surnameBox()->setText(QString::fromUtf8(c.surname));
        f.page->givenNameBox()->setText(QString::fromUtf8(c.given));
        f.click(f.page, "开始评分");
        EXPECT_EQ(f.dialogs.texts(), std::vector<std::string>{c.message}) << c.surname << c.given;
        EXPECT_EQ(profile->size(), c.profileRequested ? 1 : 0);
        EXPECT_FALSE(fs::exists(f.context.dataDir / "mzpf.htm")) << "nothing is written";
        EXPECT_EQ(f.reports->window(), nullptr);
    }
}

TEST(ScorePageTest, ScoreNowWritesAndShowsTheReport) {
    ScoreFixture f;
    const auto caption = Record(f.reports, &gui::ScoreReportService::fullNameChanged);
    f.page->surnameBox()->setText("张");
    f.page->givenNameBox()->setText(" 三丰");
    f.click(f.page, "开始评分");
    EXPECT_TRUE(f.dialogs.messages.empty());
    EXPECT_EQ(f.reports->currentReportName(), "张三丰");
    EXPECT_EQ(*caption, QStringList{"张三丰"}) << "the caption of 完整名字";
    for (const char* file : {"mzpf.htm", "mzpfjj.htm", "xsqy.htm"}) EXPECT_TRUE(fs::exists(f.context.dataDir / file));
    gui::ScoreWindow* window = f.reports->window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8(gui::ScoreWindow::kCaption));
    EXPECT_EQ(f.shownFile(), "mzpf.htm");
    EXPECT_TRUE(window->browser()->toPlainText().contains("姓名五格评分")) << "the GBK page reads back";
}

TEST(ScorePageTest, TheSurnameIsEditedOnlyInTheProfile) {
    ScoreFixture f;
    const auto profile = Record(f.page, &gui::ScorePage::profileSurnameRequested);
    Mouse(f.page->surnameBox(), QEvent::MouseButtonPress);
    EXPECT_EQ(profile->size(), 1);
    EXPECT_TRUE(f.dialogs.messages.empty());
    Mouse(f.page->surnameBox(), QEvent::MouseButtonDblClick);
    EXPECT_EQ(profile->size(), 2);
    EXPECT_EQ(f.dialogs.texts(), std::vector<std::string>{gui::ScorePage::kNoSurnameMessage});
    Mouse(f.find(f.page, "标签名字评分姓说明"), QEvent::MouseButtonPress);
    EXPECT_EQ(profile->size(), 3);
    EXPECT_TRUE(f.page->surnameBox()->isReadOnly());
}

TEST(ScoreWindowTest, ButtonsPagesHistoryAndPrinting) {
    ScoreFixture f;
    ASSERT_TRUE(f.reports->writeScoreReport("张三丰", true));
    gui::ScoreWindow* w = f.reports->window();
    ASSERT_NE(w, nullptr);
    Grab(w, "score-window");
    EXPECT_EQ(f.find<QPushButton>(w, "名一")->text(), "三");
    EXPECT_EQ(f.find<QPushButton>(w, "名二")->text(), "丰");
    EXPECT_FALSE(f.find<QPushButton>(w, "名三")->isVisible());

    f.click(w, "精简总评");
    EXPECT_EQ(f.shownFile(), "mzpfjj.htm");
    f.click(w, "关于女性不宜");
    EXPECT_EQ(f.shownFile(), "nowomen.htm");
    EXPECT_TRUE(w->browser()->toPlainText().trimmed().startsWith("关于女性不宜数理:")) << w->browser()->toPlainText().toStdString();
    f.click(w, "姓氏起源");
    EXPECT_EQ(f.shownFile(), "xsqy.htm");
    w->browser()->backward();
    EXPECT_EQ(f.shownFile(), "nowomen.htm");
    w->browser()->backward();
    EXPECT_EQ(f.shownFile(), "mzpfjj.htm");
    w->browser()->forward();
    EXPECT_EQ(f.shownFile(), "nowomen.htm");
    f.click(w, "总评");
    EXPECT_EQ(f.shownFile(), "mzpf.htm");

    const auto favourite = Record(w, &gui::ScoreWindow::addFavouriteRequested);
    f.click(w, "加入自选");
    EXPECT_EQ(*favourite, QStringList{"张三丰"});

    f.click(w, "打印预览");
    auto* preview = w->findChild<QPrintPreviewDialog*>();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    preview->close();

    w->resize(800, 500);
    QApplication::processEvents();
    EXPECT_EQ(w->browser()->size(), QSize(785, 410)) << "width − 15 by height − 90";
}

TEST(ScoreWindowTest, GivenNameCharacters) {
    using V = std::vector<std::string>;
    EXPECT_EQ(gui::GivenNameCharacters("张三丰", "张"), (V{"三", "丰"}));
    EXPECT_EQ(gui::GivenNameCharacters("张三", "张"), (V{"三"}));
    EXPECT_EQ(gui::GivenNameCharacters("张三丰四五", "张"), (V{"三", "丰", "四"}));
    EXPECT_EQ(gui::GivenNameCharacters("欧阳明华", "欧阳"), (V{"明", "华"}));
    EXPECT_EQ(gui::GivenNameCharacters("欧阳明华秋", "欧阳"), (V{"明", "华"}));
    EXPECT_EQ(gui::GivenNameCharacters("张", "张"), V{});
}

TEST(LocalPageBrowserTest, ShowsOnlyThePagesOfItsFolders) {
    test::TestApplication();
    test::TempDir root;
    const fs::path inside = root / "data" / "page.htm", outside = root / "other" / "page.htm";
    for (const auto& p : {inside, outside}) {
        fs::create_directories(p.parent_path());
        WriteFileAtomically(p, ToGbk("<html><body>歐陽 名字评分</body></html>"));
    }
    fs::create_symlink(outside.parent_path(), root / "data" / "link");
    gui::LocalPageBrowser browser;
    browser.setAllowedFolders({root / "data"});
    browser.showFile(inside);
    EXPECT_EQ(browser.toPlainText(), "歐陽 名字评分") << "read as GBK";
    for (const fs::path& p : {outside, root / "data" / ".." / "other" / "page.htm", root / "data" / "link" / "page.htm"}) {
        browser.showFile(p);
        EXPECT_EQ(browser.toPlainText(), "") << p;
    }
    browser.setSource(QUrl("http://example.com/"));
    EXPECT_EQ(browser.toPlainText(), "");
}

TEST(LocalPageBrowserTest, SnapshotsKeepEachLookupForGoingBack) {
    test::TestApplication();
    test::TempDir root;
    const fs::path page = root / "temp单字.htm";
    gui::LocalPageBrowser browser;
    browser.setAllowedFolders({root.path()});
    for (const char* c : {"明", "华"}) {
        WriteFileAtomically(page, ToGbk(std::string("<html>") + c + "</html>"));
        browser.showSnapshot(page, QString::fromUtf8(c));
    }
    EXPECT_EQ(browser.toPlainText(), "华");
    browser.backward();
    EXPECT_EQ(browser.toPlainText(), "明");
    browser.forward();
    EXPECT_EQ(browser.toPlainText(), "华");
}

TEST(DictionaryWindowTest, SearchGroupAndButtons) {
    ScoreFixture f;
    gui::DictionaryWindow window(f.context);
    EXPECT_EQ(window.size(), QSize(800, 600));
    window.show();
    EXPECT_TRUE(window.searchGroup()->isVisible()) << "shown when the window opens";
    f.click(&window, "取消");
    EXPECT_FALSE(window.searchGroup()->isVisible());
    f.click(&window, "搜索汉字");
    EXPECT_TRUE(window.searchGroup()->isVisible());
    window.characterBox()->setText(" 明 ");
    f.click(&window, "确定");
    EXPECT_FALSE(window.searchGroup()->isVisible());
    EXPECT_TRUE(window.browser()->toPlainText().startsWith("明 基本解释"));
    window.lookUp("华");
    f.click(&window, "后退");
    EXPECT_TRUE(window.browser()->toPlainText().startsWith("明 基本解释")) << "each lookup keeps its page";
    f.click(&window, "前进");
    EXPECT_TRUE(window.browser()->toPlainText().startsWith("华 基本解释"));
    QApplication::processEvents();
    Grab(&window, "dictionary-window");
    for (const char* name : {"后退", "前进", "打印", "关闭"}) EXPECT_NE(f.find(&window, name), nullptr) << name;
    f.click(&window, "关闭");
    EXPECT_FALSE(window.isVisible());
}

TEST(NumerologyPagesTest, WiredIntoTheMainWindow) {
    test::TestApplication();
    test::WindowFixture f;
    fs::create_directories(f.context.dataDir);
    auto* surname = f.find<QLineEdit>("编辑框名字评分姓");
    ASSERT_NE(surname, nullptr);
    EXPECT_EQ(surname->parentWidget()->parentWidget(), f.window->page(gui::MainWindow::kScorePage));

    f.window->ShowTab(gui::MainWindow::kScorePage);
    Grab(f.window.get(), "score-page");
    test::SendMouse(surname, QEvent::MouseButtonPress);
    EXPECT_EQ(f.window->currentTab(), gui::MainWindow::kBabyPage) << "the surname is set in the profile";

    f.context.currentSurname = "张";
    surname->setText("张");
    f.find<QLineEdit>("编辑框名字评分名")->setText("三");
    f.find<QPushButton>("开始评分")->click();
    EXPECT_EQ(f.find<QLabel>("完整名字")->text(), "张三");
    gui::ScoreReportService* reports = gui::ScoreReportsOf(*f.window);
    ASSERT_NE(reports, nullptr);
    ASSERT_NE(reports->window(), nullptr);
    EXPECT_TRUE(reports->window()->isVisible());

    for (QAction* action : f.window->findChildren<QAction*>())
        if (action->text() == "新华字典") action->trigger();
    auto* dictionary = f.window->findChild<gui::DictionaryWindow*>();
    ASSERT_NE(dictionary, nullptr);
    EXPECT_TRUE(dictionary->isVisible());
    EXPECT_NE(f.find("分组框20"), nullptr) << "the dictionary box of the fun tools";
    f.window->ShowTab(gui::MainWindow::kFunToolsPage);
    Grab(f.window.get(), "fun-tools-dictionary");
}
