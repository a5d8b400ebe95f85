/*
 * Checks a main window built by WindowFixture over a temporary data folder and a closed database:
 * its title, its twelve tabs and the page inside each one, its toolbar and named controls, where
 * each toolbar action and frame button leads, what a tab change does, and that the window keeps
 * its size on every page. Controls and pages are found by object name or index, so these tests
 * fail when a name or an index moves.
 */
#include "gui/GuiTestSupport.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace seldora;
using namespace seldora::test;

namespace {
QString Q(const char* s) { return QString::fromUtf8(s); }
} // namespace

// Other parts of the program find the pages by index and the controls by these names.
TEST(MainWindow, PagesBarsAndNamedControls) {
    WindowFixture f;
    EXPECT_EQ(f.window->windowTitle(), Q("Norvel取名软件 v39  2016.05.08升级"));
    auto* tabs = f.find<QTabWidget>("高级选择夹1");
    ASSERT_NE(tabs, nullptr);
    const QStringList captions = {Q("0模式选择"), Q("1宝宝信息设置"), Q("2生辰八字"), Q("3名字评分"),
                                  Q("4趣味工具"), Q("5高分模式"),   Q("6组合模式"), Q("7经典模式"),
                                  Q("8紫微排盘"), Q("9明星模式"),   Q("10生辰八字"), Q("11名字评分2")};
    // Twelve captions, so pages 0 to 11.
    ASSERT_EQ(tabs->count(), captions.size());
    for (int i = 0; i < tabs->count(); ++i) {
        EXPECT_EQ(tabs->tabText(i), captions[i]);
        // The tab widget holds a scroll area, so the page is a descendant of the tab's widget, not
        // the widget itself.
        EXPECT_TRUE(tabs->widget(i)->isAncestorOf(f.window->page(i))) << "tab " << i << " holds its page (in a scroll area)";
        EXPECT_NE(f.window->pageLayout(i), nullptr);
    }
    // Index 12 is one past the last page: page() returns null, and ShowTab ignores it, leaving tab
    // 0 current.
    EXPECT_EQ(f.window->page(12), nullptr);
    EXPECT_EQ(f.window->currentTab(), 0);
    f.window->ShowTab(12);
    EXPECT_EQ(f.window->currentTab(), 0);

    QStringList toolbar;
    for (QAction* a : f.find<QToolBar>("工具条1")->actions())
        if (!a->isSeparator() && !a->text().isEmpty()) toolbar << a->text();
    EXPECT_EQ(toolbar, (QStringList{Q("开始取名"), Q("生辰八字"), Q("名字评分"), Q("自选列表"), Q("新华字典"),
                                    Q("趣味工具"), Q("紫微斗数"), Q("万年历")}));

    EXPECT_EQ(f.find<QLabel>("状态条1部分2")->text(), Q("提示：双击名字可以看到详细解释  右键点击可以使用更多的功能"));
    EXPECT_FALSE(f.find<QProgressBar>("进度条导出名字")->isVisible());
    auto* panel = f.find<QGroupBox>("分组框19");
    ASSERT_NE(panel, nullptr);
    // Parented to the central widget instead of a page, so the panel stays visible whichever tab
    // is shown.
    EXPECT_EQ(panel->parentWidget(), f.window->centralWidget()) << "under the pages, seen from every page";
    EXPECT_NE(panel->findChild<QProgressBar*>(Q("进度条100")), nullptr);
    EXPECT_NE(f.window->findChild<QTimer*>(Q("等待时钟123")), nullptr);
    EXPECT_NE(f.window->page(3)->findChild<QLabel*>(Q("完整名字")), nullptr);
}

TEST(MainWindow, ToolbarAndFrameButtonsReachTheirPagesAndWindows) {
    WindowFixture f;
    QStringList emitted;
    // name is captured by value because record's parameter is gone by the time a signal fires,
    // while emitted outlives every connection.
    auto record = [&](const char* name) { return [&emitted, name] { emitted << QString::fromUtf8(name); }; };
    QObject::connect(f.window.get(), &gui::MainWindow::favouritesRequested, record("favourites"));
    QObject::connect(f.window.get(), &gui::MainWindow::dictionaryRequested, record("dictionary"));
    QObject::connect(f.window.get(), &gui::MainWindow::lunarClockRequested, record("lunar"));
    QObject::connect(f.window.get(), &gui::MainWindow::baziRequested, record("bazi"));
    QObject::connect(f.window.get(), &gui::MainWindow::skinRequested, record("skin"));
    QObject::connect(f.window.get(), &gui::MainWindow::troubleshootingRequested, record("trouble"));

    // Each step names a control, the page expected after using it, and the signal it should emit.
    struct Step {
        const char* control;
        int page;          // the page shown afterwards
        const char* signal; // nullptr: none
    };
    const std::vector<Step> steps = {
        {"名字评分", 11, nullptr}, {"开始取名", 0, nullptr}, {"生辰八字", 10, "bazi"}, {"自选列表", 10, "favourites"},
        {"新华字典", 10, "dictionary"}, {"趣味工具", 4, nullptr}, {"紫微斗数", 8, nullptr}, {"万年历", 8, "lunar"},
        {"更换皮肤", 8, "skin"}, {"异常处理", 8, "trouble"}, {"查询万年历", 8, "lunar"}, {"按钮查看生辰八字", 10, "bazi"},
    };
    for (const Step& s : steps) {
        // Cleared on each step, so emitted holds only what this control produced.
        emitted.clear();
        QObject* control = f.window->findChild<QObject*>(Q(s.control));
        ASSERT_NE(control, nullptr) << s.control;
        // Actions are triggered. Anything else is clicked by name through the meta-object, since
        // the lookup only returns a QObject.
        if (auto* action = qobject_cast<QAction*>(control)) action->trigger();
        else QMetaObject::invokeMethod(control, "click");
        // Steps run in order and each starts where the last one left off. Controls that only emit
        // a signal keep the tab, so 自选列表 stays on 10, left there by 生辰八字.
        EXPECT_EQ(f.window->currentTab(), s.page) << s.control;
        EXPECT_EQ(emitted, s.signal ? QStringList{Q(s.signal)} : QStringList{}) << s.control;
    }
}

TEST(MainWindow, TabChangeMovesTheHintHidesTheFloatingBoxAndTellsThePages) {
    WindowFixture f;
    std::vector<int> changes;
    QObject::connect(f.window.get(), &gui::MainWindow::tabPageChanged, [&](int i) { changes.push_back(i); });
    f.window->setUsageHint(Q("提示"));
    auto* hint = f.find<QLabel>("标签使用提示");
    auto* floating = f.find<QWidget>("图片框1");
    // The usage hint label starts on page 0.
    EXPECT_TRUE(f.window->page(0)->isAncestorOf(hint));

    floating->show();
    // Moving to tab 5 hides the floating box and moves the hint off page 0, while the hint stays
    // visible.
    f.window->ShowTab(5);
    EXPECT_FALSE(floating->isVisible());
    EXPECT_FALSE(f.window->page(0)->isAncestorOf(hint));
    EXPECT_TRUE(hint->isVisible());
    f.window->ShowTab(0);
    EXPECT_TRUE(f.window->page(0)->isAncestorOf(hint));
    // The signal reports each shown index in order: 5, then 0.
    EXPECT_EQ(changes, (std::vector<int>{5, 0}));
}

TEST(MainWindow, KeepsItsStartingSizeOnEveryPage) {
    WindowFixture f;
    f.window->resize(1100, 720);
    QApplication::processEvents();
    const QSize start = f.window->size();
    EXPECT_EQ(start, QSize(1100, 720));
    for (int i = 0; i < gui::MainWindow::kPageCount; ++i) {
        f.window->ShowTab(i);
        QApplication::processEvents();
        EXPECT_EQ(f.window->size(), start) << "page " << i;
        // A minimum size hint no taller than the start size means no page forces the window to
        // grow.
        EXPECT_LE(f.window->minimumSizeHint().height(), start.height()) << "page " << i;
    }
    // A 300-character status message must not widen the window.
    f.window->setStatusMessage(QString(300, QChar(0x5B57)));
    QApplication::processEvents();
    EXPECT_EQ(f.window->size(), start) << "a long status message";
    // A run's progress panel under the pages: the tallest page scrolls rather than push the window down.
    f.window->progressPanel()->show();
    for (int i = 0; i < gui::MainWindow::kPageCount; ++i) {
        f.window->ShowTab(i);
        QApplication::processEvents();
        EXPECT_EQ(f.window->size(), start) << "page " << i << " with the progress panel";
        EXPECT_LE(f.window->minimumSizeHint().height(), start.height()) << "page " << i << " with the progress panel";
    }
}
