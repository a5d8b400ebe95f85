// The poetry window as a parent uses it: a poem chosen with the first click even when the window had
// lost the focus, a run over many repeated characters that names each name once and can be stopped, and
// the tooltip of a poetry name that says where it comes from before its tones.
#include "GuiTestSupport.h"
#include "gui/app/BabyPage.h"
#include "gui/app/MainWindow.h"
#include "gui/generation/BadNameOption.h"
#include "gui/generation/GenerationPages.h"
#include "gui/generation/PoetryWindow.h"
#include "gui/generation/ResultList.h"
#include "gui/lists/NameActions.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolTip>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <set>

using namespace seldora;
using namespace seldora::gui;

namespace {

class PoetryWindowTest : public test::SessionWindowTest {
protected:
    void SetUp() override {
        m_window->babyPage()->surnameBox()->setText(QStringLiteral("李"));
        auto* pages = m_window->findChild<GenerationPages*>();
        ASSERT_NE(pages, nullptr);
        pages->selectMode(GenerationMode::Poetry);
        pages->StartGeneration();
        m_poetry = pages->poetryWindow();
        ASSERT_NE(m_poetry, nullptr);
        m_poetry->poetList()->setCurrentItem(Row(m_poetry->poetList(), QStringLiteral("李白")));
    }
    static QTreeWidgetItem* Row(QTreeWidget* list, const QString& text) {
        const auto found = list->findItems(text, Qt::MatchExactly, 1);
        return found.isEmpty() ? nullptr : found.first();
    }
    // A press and a release on the row of `title`, as the mouse gives them.
    void ClickTitle(const QString& title) {
        QTreeWidget* titles = m_poetry->titleList();
        QTreeWidgetItem* item = Row(titles, title);
        ASSERT_NE(item, nullptr) << title.toStdString();
        titles->scrollToItem(item);
        const QPoint at = titles->visualItemRect(item).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, titles->viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(titles->viewport(), &event);
        }
    }
    void ChooseWholePoem(const QString& title) {
        m_poetry->titleList()->setCurrentItem(Row(m_poetry->titleList(), title));
        m_poetry->findChild<QPushButton*>(QStringLiteral("按钮全选"))->click();
        m_poetry->confirmSelection();
    }
    void WaitUntilDone() {
        ASSERT_TRUE(test::ProcessEventsUntil([this] { return !m_poetry->running(); }, 60000));
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (int row = 0; row < m_poetry->resultList()->rowCount(); ++row)
            names.push_back(m_poetry->resultList()->recordAt(row).name);
        return names;
    }

    PoetryWindow* m_poetry = nullptr;
};

} // namespace

TEST_F(PoetryWindowTest, TheFirstClickOnATitleShowsItsPanelWhateverHadTheFocus) {
    QTreeWidget* titles = m_poetry->titleList();
    m_window->show();
    m_poetry->activateWindow();
    titles->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(test::ProcessEventsUntil([this] { return QApplication::activeWindow() == m_poetry; }, 5000));

    // The main window takes the focus; the click that comes back to the poem list arrives before the
    // window's own return of the focus to that list.
    m_window->activateWindow();
    ASSERT_TRUE(test::ProcessEventsUntil([this] { return QApplication::activeWindow() == m_window.get(); }, 5000));
    ClickTitle(QStringLiteral("静夜思"));
    m_poetry->activateWindow();
    ASSERT_TRUE(test::ProcessEventsUntil([this] { return QApplication::activeWindow() == m_poetry; }, 5000));
    EXPECT_TRUE(m_poetry->characterPanel()->isVisible());
    EXPECT_FALSE(m_poetry->characterBoxes().empty());

    // Another part of the window hides the panel; the title already chosen brings it back at one click.
    m_poetry->resultList()->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(m_poetry->characterPanel()->isVisible());
    ClickTitle(QStringLiteral("静夜思"));
    EXPECT_TRUE(m_poetry->characterPanel()->isVisible());
    EXPECT_FALSE(m_poetry->characterBoxes().empty());
}

TEST_F(PoetryWindowTest, ARunCountsEachChosenCharacterOnceAndCanBeStopped) {
    // Every pair is listed: the guard against unwanted names stays out of the count.
    m_poetry->badNames()->box()->setChecked(false);
    // 静夜思 twice over: its repeated characters (月, 头) and the second choice add no names.
    ChooseWholePoem(QStringLiteral("静夜思"));
    std::set<std::string> distinct;
    for (QCheckBox* box : m_poetry->characterBoxes())
        if (box->isEnabled()) distinct.insert(box->text().toStdString());
    ChooseWholePoem(QStringLiteral("静夜思"));
    m_poetry->generate();
    WaitUntilDone();
    std::vector<std::string> names = Names();
    EXPECT_EQ(names.size(), distinct.size() * distinct.size());
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    EXPECT_FALSE(m_poetry->stopButton()->isEnabled());

    // 蜀道难: every name once, and "停止" ends the run early with the rows made so far.
    m_poetry->findChild<QPushButton*>(QStringLiteral("按钮清空已选汉字"))->click();
    ChooseWholePoem(QStringLiteral("蜀道难"));
    m_poetry->generate();
    ASSERT_TRUE(m_poetry->running());
    EXPECT_TRUE(m_poetry->stopButton()->isEnabled());
    const int total = m_poetry->progressBar()->maximum();
    ASSERT_TRUE(test::ProcessEventsUntil([this] { return m_poetry->resultList()->rowCount() > 0; }));
    m_poetry->stopButton()->click();
    WaitUntilDone();
    names = Names();
    EXPECT_GT(names.size(), 0u);
    EXPECT_LT(static_cast<int>(names.size()), total);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    EXPECT_FALSE(m_poetry->stopButton()->isEnabled());
    EXPECT_TRUE(m_poetry->generateButton()->isEnabled());
    EXPECT_EQ(m_poetry->generateButton()->text(), QStringLiteral("7、生成名字"));
}

TEST_F(PoetryWindowTest, APoetryNameTooltipShowsItsSourceThenItsTones) {
    m_poetry->titleList()->setCurrentItem(Row(m_poetry->titleList(), QStringLiteral("静夜思")));
    m_poetry->characterBoxes()[3]->click(); // 月 of 床前明月光
    m_poetry->characterBoxes()[9]->click(); // 霜 of 疑是地上霜
    m_poetry->confirmSelection();
    m_poetry->generate();
    WaitUntilDone();
    ResultList* list = m_poetry->resultList();
    ASSERT_EQ(list->rowCount(), 4);
    ASSERT_EQ(list->recordAt(1).name, "李月霜");
    const QString expected = QStringLiteral("月：《静夜思》李白 · 床前明月光\n霜：《静夜思》李白 · 疑是地上霜\n"
                                            "声调 3-4-1 仄仄平");
    EXPECT_EQ(NameActionsOf(*m_window)->rowTip(list, 1), expected);

    // The tooltip event itself, on the row's place.
    m_poetry->show();
    const QPoint at = list->visualRect(list->model()->index(1, 1)).center();
    QHelpEvent event(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &event);
    EXPECT_EQ(QToolTip::text(), expected);
}

TEST_F(PoetryWindowTest, TheResultListTakesTheFreeHeightAndGrowsWithTheWindow) {
    m_poetry->titleList()->setCurrentItem(Row(m_poetry->titleList(), QStringLiteral("静夜思")));
    m_poetry->resize(1080, 760);
    m_poetry->show();
    QApplication::processEvents();
    ResultList* list = m_poetry->resultList();
    const int rowHeight = list->fontMetrics().height() + 4;
    EXPECT_GE(list->viewport()->height(), 10 * rowHeight) << "room for ten rows at the opening size";
    const int before = list->height();
    m_poetry->resize(1280, 1000);
    QApplication::processEvents();
    EXPECT_EQ(m_poetry->height(), 1000) << "the window can be enlarged";
    EXPECT_GE(list->height(), before + 120) << "most of the added height goes to the list";
}
