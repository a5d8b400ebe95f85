// The combination page and the poetry window over a real session: runs on their own thread, rows in
// order, the poem panel, and a run that goes on while its window is hidden.
#include "GuiTestSupport.h"
#include "core/db/NameDatabase.h"
#include "gui/app/BabyPage.h"
#include "gui/app/MainWindow.h"
#include "gui/generation/BadNameOption.h"
#include "gui/generation/CombinationPage.h"
#include "gui/generation/GenerationPages.h"
#include "gui/generation/PoetryWindow.h"
#include "gui/generation/ResultList.h"
#include "gui/lists/SuperFilterWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <set>

using namespace seldora;
using namespace seldora::gui;

namespace {

class CombinationAndPoetryTest : public test::SessionWindowTest {
protected:
    void SetUp() override {
        m_pages = m_window->findChild<GenerationPages*>();
        ASSERT_NE(m_pages, nullptr);
    }
    // Turns the event loop until running() reports false, for up to 60000 ms.
    template <typename Running> static void WaitUntilDone(Running running) {
        ASSERT_TRUE(test::ProcessEventsUntil([&running] { return !running(); }, 60000));
    }
    static std::vector<std::string> Names(const ResultList& list) {
        std::vector<std::string> names;
        for (int row = 0; row < list.rowCount(); ++row) {
            // Also checks that column 0 numbers each row row + 1. EXPECT rather than ASSERT, so
            // every misnumbered row is reported.
            EXPECT_EQ(list.text(row, 0).toInt(), row + 1);
            names.push_back(list.recordAt(row).name);
        }
        return names;
    }
    static QTreeWidgetItem* Row(QTreeWidget* list, const QString& text) {
        // Looks for an exact match in column 1 only and returns the first match, or null if there
        // is none.
        const auto found = list->findItems(text, Qt::MatchExactly, 1);
        return found.isEmpty() ? nullptr : found.first();
    }
    // Repeated calls hand back the same window, as the last test checks.
    PoetryWindow* OpenPoetry() {
        m_window->babyPage()->surnameBox()->setText(QStringLiteral("李"));
        m_pages->selectMode(GenerationMode::Poetry);
        m_pages->StartGeneration();
        return m_pages->poetryWindow();
    }

    GenerationPages* m_pages = nullptr;
};

} // namespace

TEST_F(CombinationAndPoetryTest, CombinationRunKeepsItsButtonDisabledUntilTheLastRow) {
    m_window->babyPage()->surnameBox()->setText(QStringLiteral("王"));
    m_pages->selectMode(GenerationMode::Combination);
    m_pages->StartGeneration();
    EXPECT_EQ(m_window->currentTab(), MainWindow::kCombinationPage);
    CombinationPage* page = m_pages->combinationPage();
    // Only 明 and 亮 become characters, giving 2 × 2 = 4 names. The space, the comma and the Latin
    // letters add none.
    page->input()->setText(QStringLiteral("明 亮,abc"));
    page->generateButton()->click();
    // Disabled straight after the click, because the run goes on on its own thread.
    EXPECT_FALSE(page->generateButton()->isEnabled());
    WaitUntilDone([page] { return page->running(); });
    EXPECT_TRUE(page->generateButton()->isEnabled());
    EXPECT_EQ(Names(*page->list()), (std::vector<std::string>{"王明明", "王明亮", "王亮明", "王亮亮"}));
    EXPECT_EQ(m_session->context().database->namesOfSurname("王", "组合").size(), 4u);

    // Thirty characters: 900 names, every one listed in order.
    page->input()->setText(QStringLiteral("天地玄黄宇宙洪荒日月盈昃辰宿列张寒来暑往秋收冬藏闰余成岁律吕"));
    page->generateButton()->click();
    WaitUntilDone([page] { return page->running(); });
    ASSERT_EQ(page->list()->rowCount(), 900);
    EXPECT_EQ(page->list()->recordAt(899).name, "王吕吕");
}

TEST_F(CombinationAndPoetryTest, TheBadNameGuardSkipsNamesOnlyWhileTicked) {
    m_window->babyPage()->surnameBox()->setText(QStringLiteral("王"));
    m_pages->selectMode(GenerationMode::Combination);
    m_pages->StartGeneration();
    CombinationPage* page = m_pages->combinationPage();
    // The bad-name guard starts ticked.
    ASSERT_TRUE(page->badNames()->box()->isChecked());
    page->input()->setText(QStringLiteral("明死"));
    page->generateButton()->click();
    WaitUntilDone([page] { return page->running(); });
    // Of the four combinations of 明 and 死, the three containing 死 are skipped, and the label
    // reports that count of 3.
    EXPECT_EQ(Names(*page->list()), (std::vector<std::string>{"王明明"}));
    EXPECT_EQ(page->badNames()->skippedLabel()->text(), QStringLiteral("已跳过含不雅字或不雅谐音的名字 3 个"));

    page->badNames()->box()->setChecked(false);
    page->generateButton()->click();
    WaitUntilDone([page] { return page->running(); });
    EXPECT_EQ(Names(*page->list()), (std::vector<std::string>{"王明明", "王明死", "王死明", "王死死"}));
    // With the guard off, all four names are listed and the skipped label is emptied.
    EXPECT_TRUE(page->badNames()->skippedLabel()->text().isEmpty());

    // The page's "超级筛选" opens the super filter over these names.
    auto* superFilter = m_window->findChild<QPushButton*>(QStringLiteral("按钮组合模式超级筛选"));
    ASSERT_NE(superFilter, nullptr);
    superFilter->click();
    EXPECT_NE(m_window->findChild<SuperFilterWindow*>(), nullptr);
}

TEST_F(CombinationAndPoetryTest, PoetryWindowLeadsFromDynastyToTheCharactersOfAPoem) {
    PoetryWindow* poetry = OpenPoetry();
    ASSERT_NE(poetry, nullptr);
    EXPECT_TRUE(poetry->isVisible());
    // It opens on 唐.
    ASSERT_NE(Row(poetry->poetList(), QStringLiteral("李白")), nullptr);
    EXPECT_EQ(Row(poetry->poetList(), QStringLiteral("苏轼")), nullptr);

    poetry->showDynasty("全部");
    std::set<QString> poets;
    for (int i = 0; i < poetry->poetList()->topLevelItemCount(); ++i)
        EXPECT_TRUE(poets.insert(poetry->poetList()->topLevelItem(i)->text(1)).second);
    EXPECT_TRUE(poets.count(QStringLiteral("苏轼")) && poets.count(QStringLiteral("李白")));

    poetry->showDynasty("隋");
    ASSERT_EQ(poetry->poetList()->topLevelItemCount(), 1);
    EXPECT_EQ(poetry->poetList()->topLevelItem(0)->text(1), QStringLiteral("本库暂无该朝代的诗词"));
    // A dynasty with no poems shows one placeholder row that cannot be selected.
    EXPECT_FALSE(poetry->poetList()->topLevelItem(0)->flags() & Qt::ItemIsSelectable);

    poetry->showDynasty("唐");
    poetry->poetList()->setCurrentItem(Row(poetry->poetList(), QStringLiteral("李白")));
    EXPECT_TRUE(poetry->windowTitle().endsWith(QStringLiteral("                       李白")));
    poetry->titleList()->setCurrentItem(Row(poetry->titleList(), QStringLiteral("静夜思")));
    EXPECT_TRUE(poetry->characterPanel()->isVisible());
    // Two lines of two clauses: four rows of five boxes (床前明月光，疑是地上霜 …).
    ASSERT_EQ(poetry->characterBoxes().size(), 20u);
    std::set<QWidget*> rows;
    for (QCheckBox* box : poetry->characterBoxes())
        rows.insert(box->parentWidget());
    // The boxes are grouped into rows by their parent widget: four parents, one per clause.
    EXPECT_EQ(rows.size(), 4u);

    // "全选", then one click unselects a box again and shows it black.
    poetry->findChild<QPushButton*>(QStringLiteral("按钮全选"))->click();
    // Index 3 of 床前明月光 is 月, whatever the variable is called.
    QCheckBox* ming = poetry->characterBoxes()[3];
    ASSERT_EQ(ming->text(), QStringLiteral("月"));
    EXPECT_TRUE(ming->styleSheet().contains(QStringLiteral("#ff0000")));
    ming->click();
    EXPECT_FALSE(ming->isChecked());
    EXPECT_TRUE(ming->styleSheet().contains(QStringLiteral("#000000")));
    poetry->findChild<QPushButton*>(QStringLiteral("按钮全不选"))->click();
    poetry->characterBoxes()[3]->click(); // 月
    poetry->characterBoxes()[4]->click(); // 光
    // Confirming writes the ticked characters in box order, hides the panel and clears every tick.
    poetry->confirmSelection();
    EXPECT_EQ(poetry->chosenCharacters()->toPlainText(), QStringLiteral("月光"));
    EXPECT_FALSE(poetry->characterPanel()->isVisible());
    for (QCheckBox* box : poetry->characterBoxes())
        EXPECT_FALSE(box->isChecked());
}

TEST_F(CombinationAndPoetryTest, PoetryRunGoesOnWhileTheWindowIsClosedAndNamesRememberTheirPoem) {
    PoetryWindow* poetry = OpenPoetry();
    // Generating with no poem chosen only shows a message.
    poetry->generate();
    EXPECT_EQ(m_dialogs.messages.back().text, "您没有选择诗词！");

    poetry->poetList()->setCurrentItem(Row(poetry->poetList(), QStringLiteral("李白")));
    poetry->titleList()->setCurrentItem(Row(poetry->titleList(), QStringLiteral("静夜思")));
    poetry->characterBoxes()[3]->click(); // 月 of 床前明月光
    // The second clause, 疑是地上霜, fills indexes 5 to 9, so 霜 is at index 9.
    poetry->characterBoxes()[9]->click(); // 霜 of 疑是地上霜
    poetry->confirmSelection();
    ASSERT_EQ(poetry->chosenCharacters()->toPlainText(), QStringLiteral("月霜"));

    poetry->generate();
    EXPECT_FALSE(poetry->generateButton()->isEnabled());
    EXPECT_EQ(poetry->generateButton()->text(), QStringLiteral("正在生成..."));
    // Closing only hides the window; the run keeps going, and its rows arrive while the window is
    // hidden.
    poetry->close();
    EXPECT_FALSE(poetry->isVisible());
    WaitUntilDone([poetry] { return poetry->running(); });
    EXPECT_EQ(Names(*poetry->resultList()),
              (std::vector<std::string>{"李月月", "李月霜", "李霜月", "李霜霜"}));
    EXPECT_EQ(poetry->generateButton()->text(), QStringLiteral("7、生成名字"));
    // The progress bar ends at 4, one step per name of the 2 × 2 run.
    EXPECT_EQ(poetry->progressBar()->value(), 4);
    // Row 1 is 李月霜. Its tooltip names each chosen character with its poem, its poet and its line.
    EXPECT_EQ(poetry->resultList()->toolTip(1, 1),
              QStringLiteral("月：《静夜思》李白 · 床前明月光\n霜：《静夜思》李白 · 疑是地上霜"));
    EXPECT_EQ(m_session->context().database->namesOfSurname("李", "诗词").size(), 4u);
    EXPECT_TRUE(m_session->context().workerStop);
    // The window comes back with its rows.
    EXPECT_EQ(OpenPoetry(), poetry);
    EXPECT_EQ(poetry->resultList()->rowCount(), 4);
}
