/*
 * Checks the fun-tools page of a main window built by WindowFixture, whose database stays closed,
 * by finding controls by object name, driving them, and reading what the page shows. The FunTools
 * fixture looks the page up once and picks menu rows through choose; the tests expect the page to
 * answer by switching its tools stack to the same index. The cases cover the menu and the
 * dictionary group, the surname index read from the data folder, the zodiac fortune combo and its
 * star-sign button, conception advice, star signs following the date boxes, and the almanac year
 * boxes.
 */
#include "GuiTestSupport.h"
#include "core/app/Files.h"
#include "gui/divination/AlmanacPage.h"
#include "gui/divination/ConceptionPage.h"
#include "gui/divination/FunToolsPage.h"
#include "gui/divination/ZodiacFortunePage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBrowser>
#include <gtest/gtest.h>

using namespace seldora;
using namespace seldora::test;

namespace {

struct FunTools : WindowFixture {
    // Member initialisers run after the WindowFixture constructor has made and shown the window,
    // so the lookup sees the finished widget tree. A missing page gives nullptr, which the first
    // test asserts against.
    gui::FunToolsPage* page = find<gui::FunToolsPage>("趣味工具页");

    // Only sets the menu row. The tests rely on the page reacting to that change, not on any
    // button press.
    void choose(int item) { page->menu()->setCurrentRow(item); }
};

} // namespace

TEST(FunToolsPage, MenuChoosesThePageAndTheDictionaryGroupShowsOnlyOnItsOwn) {
    FunTools t;
    ASSERT_NE(t.page, nullptr);
    auto* dictionary = t.find<QGroupBox>("分组框20");
    ASSERT_NE(dictionary, nullptr);
    // isVisible is true only when every ancestor is shown, so the page's tab must be current
    // before the group's visibility means anything.
    t.window->ShowTab(gui::MainWindow::kFunToolsPage);
    // Item 8 is picked, left, and picked again, so the group has to reappear after being hidden
    // and cannot merely stay visible from the first pick.
    for (int item : {8, 3, 8, 0, 11}) {
        t.choose(item);
        EXPECT_EQ(t.page->tools()->currentIndex(), item);
        EXPECT_EQ(dictionary->isVisible(), item == 8) << item;
    }
}

TEST(FunToolsPage, SurnameItemShowsTheIndexPageOfTheDataFolder) {
    FunTools t;
    std::filesystem::create_directories(t.context.dataDir);
    // The index file is written before the item is chosen, so the browser has to read it from the
    // data folder when the surname tool opens.
    ASSERT_TRUE(WriteFileAtomically(t.context.dataDir / kSurnameIndexFileName, "<html><body>赵 钱</body></html>"));
    t.choose(gui::FunToolsPage::kSurnameTool);
    auto* browser = t.find<QTextBrowser>("超文本浏览框6");
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->source().toLocalFile().toStdString(), (t.context.dataDir / kSurnameIndexFileName).string());
}

TEST(FunToolsPage, FortuneOfTheDogAndTheStarSignButton) {
    FunTools t;
    auto* combo = t.find<QComboBox>("组合框生肖人士运程");
    auto* box = t.find<QPlainTextEdit>("编辑框龙年总体运势");
    ASSERT_TRUE(combo && box);
    // Both items end in a space, so findText has to be given the exact text, trailing space
    // included.
    EXPECT_EQ(combo->currentText(), QStringLiteral("生肖猴的2016年的运程 "));
    EXPECT_TRUE(box->toPlainText().isEmpty());
    combo->setCurrentIndex(combo->findText(QStringLiteral("生肖狗的2016年的运程 ")));
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
    // test emits it to run the page's handler.
    emit combo->activated(combo->currentIndex());
    EXPECT_TRUE(box->toPlainText().startsWith(QStringLiteral("    生肖狗2016年利于学业、文书与进修")));
    // A typed text that is no item leaves the box as it was.
    combo->setEditText(QStringLiteral("生肖狗"));
    t.page->fortunePage()->showChosenFortune();
    EXPECT_TRUE(box->toPlainText().startsWith(QStringLiteral("    生肖狗2016年利于学业、文书与进修")));

    t.find<QPushButton>("星座运程")->click();
    // The star-sign button leaves the fun-tools page and makes the window show its fortune tab.
    EXPECT_EQ(t.window->currentTab(), gui::MainWindow::kFortunePage);
}

TEST(FunToolsPage, ConceptionAdviceGoesIntoTheResultBox) {
    FunTools t;
    auto* conception = t.page->conceptionPage();
    EXPECT_EQ(conception->ageBox()->currentText(), QStringLiteral("22"));
    // The default age is 22 and the box holds 28 entries.
    EXPECT_EQ(conception->ageBox()->count(), 28);
    conception->ageBox()->setCurrentText(QStringLiteral("30"));
    conception->wishBox()->setCurrentText(QStringLiteral("小公主"));
    t.find<QPushButton>("按钮开始想要男女推算")->click();
    const QString result = conception->resultBox()->toPlainText();
    EXPECT_TRUE(result.startsWith(QStringLiteral("亲爱的朋友,你好\n您如果想生个小公主"))) << result.toStdString();
    conception->nameBox()->setText(QStringLiteral("小芳"));
    conception->ageBox()->setCurrentText(QStringLiteral("46"));
    // Called directly rather than through the button. With age 46, only the greeting line naming
    // 小芳 is left in the box.
    conception->adviseMonths();
    EXPECT_EQ(conception->resultBox()->toPlainText(), QStringLiteral("亲爱的小芳,你好\n"));
}

TEST(FunToolsPage, StarSignFollowsTheDateBoxesOnEveryPageChange) {
    FunTools t;
    auto* month = t.find<QComboBox>("组合框名字评分月");
    auto* day = t.find<QComboBox>("组合框名字评分日");
    ASSERT_TRUE(month && day);
    month->setCurrentText(QStringLiteral("06"));
    day->setCurrentText(QStringLiteral("21"));
    // The labels are refreshed on a page change, so showing the fortune tab after setting 06-21 is
    // expected to give 双子座 / Gemini.
    t.window->ShowTab(gui::MainWindow::kFortunePage);
    EXPECT_EQ(t.find<QLabel>("标签今日运程1")->text(), QStringLiteral("双子座"));
    EXPECT_EQ(t.find<QLabel>("标签星座英文")->text(), QStringLiteral("Gemini"));
    month->setCurrentText(QStringLiteral("03"));
    // Activating the month box refreshes the labels without any page change: 03-21 gives 白羊座 /
    // Aries.
    emit month->activated(month->currentIndex());
    EXPECT_EQ(t.find<QLabel>("标签今日运程1")->text(), QStringLiteral("白羊座"));
    EXPECT_EQ(t.find<QLabel>("标签星座英文")->text(), QStringLiteral("Aries"));
}

TEST(FunToolsPage, AlmanacPageFollowsItsYearBox) {
    FunTools t;
    auto* year = t.find<QSpinBox>("年份框黄道吉日");
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(year->value(), gui::AlmanacPage::DefaultYear());
    // Moving the year box refills the almanac box, whose text must begin with the first listed day
    // of 2016.
    year->setValue(2016);
    EXPECT_TRUE(t.find<QPlainTextEdit>("编辑框6")->toPlainText().startsWith(
        QStringLiteral("2016年01月03日 青龙(黄道)成日\n\u3000\u3000【宜】：")));
    t.find<QSpinBox>("年份框节日大全")->setValue(2016);
    EXPECT_TRUE(t.find<QPlainTextEdit>("编辑框7")->toPlainText().startsWith(QStringLiteral("2016年中国传统节日\n")));
    // The festival year box also fills 编辑框12, which is expected to hold exactly 18 line breaks.
    EXPECT_EQ(t.find<QPlainTextEdit>("编辑框12")->toPlainText().count(QLatin1Char('\n')), 18);
}
