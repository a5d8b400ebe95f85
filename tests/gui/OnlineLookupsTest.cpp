// The online lookups of the main window against the stand-in services on a loopback port: the horoscope
// page, the forms of the fun tools, the online bazi query, and the web search of the name menu; and
// services that never answer or never end, which leave the window handling events meanwhile.
#include "core/divination/OnlineLookups.h"
#include "GuiTestSupport.h"
#include "core/app/Files.h"
#include "core/text/Gbk.h"
#include "gui/calendar/OnlineBaziPage.h"
#include "gui/chars/LocalPageBrowser.h"
#include "gui/divination/FunToolsPage.h"
#include "gui/divination/HoroscopePanel.h"
#include "gui/divination/LookupService.h"
#include "gui/generation/GenerationPages.h"
#include "gui/lists/NameActions.h"
#include "services/StandInServer.h"
#include "support/LoopbackServers.h"

#include <QAction>
#include <QImage>
#include <QTextDocument>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace seldora;
using namespace seldora::gui;
namespace fs = std::filesystem;

namespace {

// A window whose "services.ini" names the stand-in for every service and for the search engine.
struct OnlineWindow : test::WindowFixture {
    services::StandInServer server;
    std::string base;

    explicit OnlineWindow(bool serviceAnswers = true) {
        const int port = server.startInBackground(0);
        base = "http://127.0.0.1:" + std::to_string(port);
        if (!serviceAnswers) server.stop(); // the port is then free: nobody answers there
        nameServices();
    }
    // Every service at `serviceBase` in place of the stand-in.
    explicit OnlineWindow(std::string serviceBase) : base(std::move(serviceBase)) { nameServices(); }

    void nameServices() const {
        fs::create_directories(context.dataDir);
        std::string ini = "[services]\r\n";
        for (const char* key : {"HoroscopeService", "DivinationService", "MatchingService", "BaziService"})
            ini += std::string(key) + "=" + base + "\r\n";
        ini += "SearchEngine=" + base + "/search\r\n";
        EXPECT_TRUE(WriteFileAtomically(context.dataDir / "services.ini", ini));
    }

    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
    // Clicks and waits until the button takes clicks again, that is until the answer has been shown.
    void clickAndWait(QPushButton* sender) const {
        ASSERT_NE(sender, nullptr);
        sender->click();
        EXPECT_FALSE(sender->isEnabled()) << "disabled while its request runs";
        ASSERT_TRUE(test::ProcessEventsUntil([sender] { return sender->isEnabled(); }));
    }
    std::string fileText(const char* name) const {
        const auto bytes = ReadFileBytes(context.dataDir / name);
        return bytes ? FromGbk(*bytes) : std::string("(missing)");
    }
    std::string text(const char* name) const {
        if (auto* box = find<QPlainTextEdit>(name)) return box->toPlainText().toStdString();
        if (auto* label = find<QLabel>(name)) return label->text().toStdString();
        return "(no such box)";
    }
};

} // namespace

TEST(OnlineLookups, HoroscopeButtonFillsThePageWhileTheOtherFiveWait) {
    OnlineWindow w;
    w.find<QComboBox>("组合框名字评分月")->setCurrentText(QStringLiteral("03"));
    w.find<QComboBox>("组合框名字评分日")->setCurrentText(QStringLiteral("25"));
    w.window->ShowTab(MainWindow::kFortunePage); // a page change refreshes the sign: Aries

    QPushButton* week = w.button("本周运程");
    week->click();
    EXPECT_FALSE(w.button("今日运程")->isEnabled()) << "the six share one page";
    ASSERT_TRUE(test::ProcessEventsUntil([week] { return week->isEnabled(); }));
    EXPECT_EQ(w.server.lastRequest().path, "/fortune/Aries/2.html");
    const std::string page = w.fileText(kHoroscopeFileName);
    EXPECT_NE(page, HoroscopePage("", w.base, HoroscopePeriod::Week)) << "more than the bare frame";
    EXPECT_TRUE(page.starts_with("<html><head>")) << page;
    const QString shown = w.find<LocalPageBrowser>("超文本浏览框1")->toPlainText();
    EXPECT_GT(shown.size(), 20) << shown.toStdString();
}

TEST(OnlineLookups, ADeadServiceIsSaidInTheFormAndTheButtonsTakeClicksAgain) {
    OnlineWindow w(false);
    w.clickAndWait(w.button("今年爱情运势"));
    EXPECT_EQ(w.fileText(kHoroscopeFileName), NoAnswerPage());
    EXPECT_TRUE(w.find<LocalPageBrowser>("超文本浏览框1")->toPlainText().contains(QString::fromUtf8(kNoAnswerText)));

    w.find<QLineEdit>("编辑框生辰八字姓")->setText(QStringLiteral("张"));
    w.find<QLineEdit>("编辑框生辰八字名字")->setText(QStringLiteral("三"));
    w.clickAndWait(w.button("按钮3"));
    EXPECT_EQ(w.fileText(kBaziFileName), NoAnswerPage());
    EXPECT_EQ(w.window->statusMessage(), QString::fromUtf8(kNoAnswerText));
    EXPECT_TRUE(w.button("按钮_开始算命")->isEnabled());

    // Each form says it in its first box or label and empties the others.
    w.find<QLabel>("标签星座配对结果1")->setText(QStringLiteral("配对指数：90"));
    w.clickAndWait(w.button("开始配对"));
    EXPECT_EQ(w.text("标签星座配对结果"), kNoAnswerText);
    EXPECT_EQ(w.text("标签星座配对结果1"), "");
    EXPECT_EQ(w.text("编辑框星座配对结果"), "");
    w.clickAndWait(w.button("查看配对"));
    EXPECT_EQ(w.text("编辑框生肖查看"), kNoAnswerText);
    w.find<QLineEdit>("编辑框指纹代码")->setText(QStringLiteral("xoxox"));
    w.clickAndWait(w.button("立刻测算"));
    EXPECT_EQ(w.text("标签性格解析"), kNoAnswerText);
    EXPECT_TRUE(w.dialogs.messages.empty()) << "said in the form, not in a message box";
}

TEST(OnlineLookups, AServiceThatNeverAnswersOrNeverEndsLeavesTheWindowResponsive) {
    test::SilentListener silent;
    test::CannedServer endless(test::SendEndlessAnswer);
    for (const std::string& base : {"http://127.0.0.1:" + std::to_string(silent.port()), endless.base()}) {
        SCOPED_TRACE(base);
        OnlineWindow w(base);
        auto* lookups = w.window->findChild<LookupService*>();
        ASSERT_NE(lookups, nullptr);
        lookups->session()->client().setTimeouts(300, 1500);
        int ticks = 0;
        QTimer clock;
        QObject::connect(&clock, &QTimer::timeout, [&ticks] { ++ticks; });
        clock.start(10);
        QElapsedTimer waited;
        waited.start();
        w.clickAndWait(w.button("开始配对"));
        const qint64 ms = waited.elapsed();
        EXPECT_LT(ms, 6000) << "the lookup ends at its time-out";
        EXPECT_GT(ticks, ms / 100) << "the window went on handling events for " << ms << " ms";
        // Silence is no answer and says so; an endless answer is cut off at its limit and read like any
        // other, and holds nothing to show.
        EXPECT_EQ(w.text("标签星座配对结果"), base == endless.base() ? "星座配对结果：" : kNoAnswerText);
        EXPECT_TRUE(w.dialogs.messages.empty());
    }
}

TEST(OnlineLookups, TheBaziQueryShowsTheAnswerWithTheScoreInPlaceOfTheDisclaimer) {
    OnlineWindow w;
    w.window->ShowTab(MainWindow::kOnlineBaziPage);
    w.find<QLineEdit>("编辑框生辰八字姓")->setText(QStringLiteral("张"));
    w.find<QLineEdit>("编辑框生辰八字名字")->setText(QStringLiteral("三"));
    w.find<QComboBox>("组合框生辰八字性别")->setCurrentText(QStringLiteral("男"));
    w.clickAndWait(w.button("按钮_开始算命"));
    EXPECT_EQ(w.server.lastRequest().body,
              "xing=%D5%C5&ming=%C8%FD&xingbie=%C4%D0&xuexing=A&nian=2015&yue=01&ri=01&hh=01&mm=01");
    const std::string page = w.fileText(kBaziFileName);
    EXPECT_TRUE(page.starts_with(BaziPageHead()));
    EXPECT_GT(page.size(), BaziPageHead().size());
    EXPECT_NE(page.find("分数："), std::string::npos);
    EXPECT_EQ(page.find(kBaziDisclaimer), std::string::npos);
    EXPECT_EQ(w.window->statusMessage(), QStringLiteral("已完成"));
    const QString shown = w.find<LocalPageBrowser>("超文本浏览框生辰八字")->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("分数："))) << "the open page head hides nothing: " << shown.toStdString();

    // A given name of four characters is refused before anything is sent.
    w.find<QLineEdit>("编辑框生辰八字名字")->setText(QStringLiteral("一二三四"));
    w.button("按钮3")->click();
    ASSERT_FALSE(w.dialogs.messages.empty());
    EXPECT_EQ(w.dialogs.messages.back().text, "名不能超过三个汉字");
    EXPECT_TRUE(w.button("按钮3")->isEnabled());

    // So is a day the month does not have, the date box taking the focus.
    const std::string sent = w.server.lastRequest().body;
    w.find<QLineEdit>("编辑框生辰八字名字")->setText(QStringLiteral("三"));
    w.find<QComboBox>("组合框生辰八字月")->setCurrentText(QStringLiteral("02"));
    w.find<QComboBox>("组合框生辰八字日")->setCurrentText(QStringLiteral("30"));
    w.button("按钮3")->click();
    EXPECT_EQ(w.dialogs.messages.back().text, "日期不存在：2015-02-30");
    EXPECT_EQ(w.server.lastRequest().body, sent);
}

TEST(OnlineLookups, EveryFunToolFormFillsItsBoxesFromTheAnswer) {
    OnlineWindow w;
    w.window->ShowTab(MainWindow::kFunToolsPage);
    w.find<QLineEdit>("编辑框指纹代码")->setText(QStringLiteral("xoxox"));
    w.find<QLineEdit>("编辑框分析号码")->setText(QStringLiteral("138 0013 8000"));
    w.find<QRadioButton>("手机号")->setChecked(true);
    w.find<QComboBox>("组合框生男生女岁数")->setCurrentText(QStringLiteral("25"));
    w.find<QComboBox>("组合框生男生女月")->setCurrentText(QStringLiteral("3"));

    struct Case {
        const char* button;
        const char* box;
        const char* start; // the fixed beginning; the answer adds to it
    };
    const Case cases[] = {
        {"开始配对", "标签星座配对结果", "星座配对结果："},
        {"开始配对", "编辑框星座配对结果", ""},
        {"查看配对", "编辑框生肖查看", ""},
        {"查看", "编辑框血型配对", "配对血型：\n"},
        {"立刻测算", "标签性格解析", ""},
        {"开始分析", "编辑框分析号码结果", "您分析的号码："},
        {"开始分析", "编辑框分析号码结果2", "主人个性分析："},
        {"按钮开始推算男女", "编辑框生男生女查询结果", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        w.clickAndWait(w.button(c.button));
        const std::string shown = w.text(c.box);
        EXPECT_TRUE(shown.starts_with(c.start)) << shown;
        EXPECT_GT(shown.size(), std::string(c.start).size() + 4) << shown;
    }
    EXPECT_EQ(w.text("标签指纹代码"), "xoxox");
}

TEST(OnlineLookups, RefusedInputSendsNothing) {
    OnlineWindow w;
    w.window->ShowTab(MainWindow::kFunToolsPage);
    w.find<QLineEdit>("编辑框分析号码")->setText(QStringLiteral("1380013800"));
    w.find<QRadioButton>("手机号")->setChecked(true);
    w.button("开始分析")->click();
    ASSERT_EQ(w.dialogs.texts(), std::vector<std::string>{"请输入正确的手机号码!"});
    EXPECT_TRUE(w.button("开始分析")->isEnabled());

    w.find<QLineEdit>("编辑框指纹代码")->setText(QStringLiteral("xoxo"));
    w.button("立刻测算")->click();
    EXPECT_EQ(w.text("标签指纹代码"), "指纹代码出错，请输入5个x或o的字母");
    EXPECT_EQ(w.text("标签指纹代码为"), "");
    EXPECT_TRUE(w.button("立刻测算")->isEnabled());
    EXPECT_EQ(w.server.lastRequest().path, "") << "nothing reached the service";
}

TEST(OnlineLookups, WebSearchOfTheMainMenuOpensTheConfiguredEngineAndWarnsOnlyWhenOffline) {
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        OnlineWindow w(online);
        auto* pages = w.window->findChild<GenerationPages*>();
        w.window->ShowTab(MainWindow::kClassicPage);
        pages->classicList()->addItem(QStringLiteral("张三"));
        pages->classicList()->setCurrentRow(0);
        QMenu* menu = NameActionsOf(*w.window)->menuOf(w.window.get(), NameMenu::Main);
        menu->findChild<QAction*>(QStringLiteral("so搜同名"))->trigger();
        ASSERT_TRUE(test::ProcessEventsUntil([&w] { return !w.dialogs.openedUrls.empty(); }));
        EXPECT_EQ(w.dialogs.openedUrls[0], w.base + "/search/s?q=%D5%C5%C8%FD");
        if (online) {
            EXPECT_TRUE(w.dialogs.messages.empty());
        } else {
            ASSERT_EQ(w.dialogs.messages.size(), 1u);
            EXPECT_EQ(w.dialogs.messages[0].text, "您的电脑未连接网络，请连接后再试！");
            EXPECT_EQ(w.dialogs.messages[0].title, "未检测到网络");
            EXPECT_TRUE(w.dialogs.messages[0].warning);
        }
    }
}

TEST(OnlineLookups, AnswerPagesShowTheirTextButFetchNothingFromTheNetwork) {
    test::TestApplication();
    test::TempDir root;
    LocalPageBrowser browser;
    browser.setAllowedFolders({root.path()});
    const struct {
        const char* html;
        const char* shown;
    } pages[] = {
        {"<html><head><title>t</title>\r\n</script>\r\n<div>甲<table><tr><td>乙</td></tr></table></div>", "甲\n乙"},
        {"<html><HEAD><meta charset=gb2312><link href=\"http://127.0.0.1:9/a.css\"><p>丙</p>", "丙"},
        {"<html><head><title>t</title></head><body>丁</body></html>", "丁"},
        {"<html><body>戊</body></html>", "戊"},
    };
    for (const auto& page : pages) {
        WriteFileAtomically(root / "page.htm", ToGbk(page.html));
        browser.showFile(root / "page.htm");
        EXPECT_EQ(browser.toPlainText().trimmed().toStdString(), page.shown) << page.html;
    }
    const QUrl remote(QStringLiteral("http://127.0.0.1:9/static/images/star.gif"));
    const QImage picture = browser.loadResource(QTextDocument::ImageResource, remote).value<QImage>();
    EXPECT_EQ(picture.size(), QSize(1, 1)) << "a blank in place of a broken-image mark";
    EXPECT_FALSE(browser.loadResource(QTextDocument::StyleSheetResource, remote).isValid());
}
