/*
 * Runs name generation in a real session window, with the data folder unpacked into a temporary
 * root and the database open, and checks how GenerationPages routes runs, lists their rows, and
 * stores them. SetUp fixes the controller's seed at 5 and puts 李 in the baby page's surname box,
 * which each run reads. Runs finish asynchronously, with results arriving as events, so after a
 * start the tests spin the event loop through WaitForRunEnd until the controller reports no active
 * run. The cases cover refusing a second start, stopping, the buttons of each page, bad surnames,
 * column widths, and the bad-name tick box shared by every mode.
 */
#include "core/app/DataFolder.h"
#include "gui/app/BabyPage.h"
#include "gui/app/MainWindow.h"
#include "gui/app/Session.h"
#include "gui/generation/BadNameOption.h"
#include "gui/generation/CombinationPage.h"
#include "gui/generation/GenerationPages.h"
#include "gui/generation/PoetryWindow.h"
#include "GuiTestSupport.h"
#include "support/FakeDialogs.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QHeaderView>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace seldora;
using namespace seldora::gui;

namespace {

class GenerationPagesTest : public test::SessionWindowTest {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test uses a null m_pages.
        m_pages = m_window->findChild<GenerationPages*>();
        ASSERT_NE(m_pages, nullptr);
        m_pages->controller().setSeed(5);
        m_window->babyPage()->surnameBox()->setText(QStringLiteral("李"));
    }

    void WaitForRunEnd() {
        // The run gets up to 60 seconds. ProcessEventsUntil returns false after that, so a run
        // that never ends fails the test instead of hanging it.
        ASSERT_TRUE(test::ProcessEventsUntil([this] { return !m_pages->controller().runActive(); }, 60000));
    }

    GenerationPages* m_pages = nullptr;
};

} // namespace

TEST_F(GenerationPagesTest, HighScoreRunListsNumberedRowsAboveTheThresholdAndStoresThem) {
    m_pages->selectMode(GenerationMode::HighScore);
    m_pages->StartGeneration();
    // Starting a run switches at once to the page of the selected mode and shows the progress
    // panel, before any result arrives.
    EXPECT_EQ(m_window->currentTab(), MainWindow::kHighScorePage);
    EXPECT_TRUE(m_window->progressPanel()->isVisibleTo(m_window.get()));
    WaitForRunEnd();
    EXPECT_FALSE(m_window->progressPanel()->isVisibleTo(m_window.get()));
    ResultList* list = m_pages->highScoreList();
    ASSERT_GT(list->rowCount(), 0);
    for (int row = 0; row < list->rowCount(); ++row) {
        // The first column holds the 1-based row number: row 0 shows 1.
        EXPECT_EQ(list->text(row, 0).toInt(), row + 1);
        EXPECT_GE(list->recordAt(row).score, 90);
        // rfind with position 0 only matches at the start, so this checks that every name begins
        // with the surname.
        EXPECT_EQ(list->recordAt(row).name.rfind("李", 0), 0u);
    }
    // Every listed row must have been stored exactly once under the 高分 category for 李.
    EXPECT_EQ(m_session->context().database->namesOfSurname("李", "高分").size(),
              static_cast<size_t>(list->rowCount()));
    EXPECT_EQ(m_window->statusMessage(), QStringLiteral("."));

    m_window->resize(1100, 700);
    m_window->ShowTab(MainWindow::kHighScorePage);
    // Saves a screenshot of the page to the temporary directory. Nothing is asserted about it.
    m_window->grab().save(QString::fromStdString((std::filesystem::temp_directory_path() / "seldora-page5.png").string()));
}

TEST_F(GenerationPagesTest, ASecondStartWhileRunningIsRefusedAndStopKeepsTheRows) {
    int lastDone = 0;
    QObject::connect(&m_pages->controller(), &GenerationController::progress,
                     [&](int done, int) { lastDone = done; });
    m_pages->RunGeneration(GenerationMode::Classic);
    ASSERT_TRUE(m_pages->controller().runActive());
    // A single pass of the event loop lets the run make a first batch of attempts. The next
    // assertion confirms the run is still going, so the second start really meets a running run.
    QApplication::processEvents(); // one tick of attempts
    ASSERT_TRUE(m_pages->controller().runActive()) << "one tick is a few milliseconds, not a whole run";
    const int rowsBefore = m_pages->classicList()->count();
    ASSERT_GT(rowsBefore, 0);
    // The refused start only shows the fake dialog text. It neither clears nor restarts the list.
    m_pages->RunGeneration(GenerationMode::Classic);
    EXPECT_EQ(m_dialogs.texts(), std::vector<std::string>{"名字生成中……"});
    EXPECT_EQ(m_pages->classicList()->count(), rowsBefore) << "the running list is not emptied";

    m_window->findChild<QPushButton*>(QStringLiteral("按钮点击停止"))->click();
    WaitForRunEnd();
    // lastDone is the last count sent by progress. Staying under 5000 shows the stop ended the run
    // before it got that far.
    EXPECT_LT(lastDone, 5000);
    EXPECT_EQ(m_pages->classicList()->count(), rowsBefore) << "the rows made so far stay";
    EXPECT_FALSE(m_window->progressPanel()->isVisibleTo(m_window.get()));
}

TEST_F(GenerationPagesTest, TheMainButtonOnlyShowsAPageThatHasRows) {
    m_pages->StartGeneration();
    WaitForRunEnd();
    const int rows = m_pages->classicList()->count();
    ASSERT_GT(rows, 0);
    m_window->ShowTab(MainWindow::kModePage);
    // The classic list already has rows, so this second start only shows the classic page, starts
    // no run, and leaves the rows unchanged.
    m_pages->StartGeneration();
    EXPECT_EQ(m_window->currentTab(), MainWindow::kClassicPage);
    EXPECT_FALSE(m_pages->controller().runActive());
    EXPECT_EQ(m_pages->classicList()->count(), rows);
}

TEST_F(GenerationPagesTest, StarRunCountsItsAttempts) {
    m_pages->selectMode(GenerationMode::Star);
    m_pages->StartGeneration();
    WaitForRunEnd();
    // The star run's counters end at 2000 done and 0 left.
    EXPECT_EQ(m_window->findChild<QLabel*>(QStringLiteral("标签名字已生成数"))->text(), QStringLiteral("2000"));
    EXPECT_EQ(m_window->findChild<QLabel*>(QStringLiteral("标签距名字完成数"))->text(), QStringLiteral("0"));
    EXPECT_GT(m_pages->starList()->rowCount(), 0);
    m_window->findChild<QPushButton*>(QStringLiteral("按钮复制名字"))->click();
    const QString copied = QString::fromStdString(m_dialogs.clipboard);
    EXPECT_TRUE(copied.startsWith(QStringLiteral("  李")));
    // Each copied row begins with two spaces and ends in CRLF, so the CRLF count equals the row
    // count.
    EXPECT_EQ(copied.count(QStringLiteral("\r\n")), m_pages->starList()->rowCount());
}

TEST_F(GenerationPagesTest, AnEmptySurnameSendsTheUserToTheBabyPage) {
    m_window->babyPage()->surnameBox()->setText(QString());
    // The empty surname is caught before any run starts: the window moves to the baby page and the
    // controller stays idle.
    m_pages->StartGeneration();
    EXPECT_EQ(m_window->currentTab(), MainWindow::kBabyPage);
    EXPECT_FALSE(m_pages->controller().runActive());
}

TEST_F(GenerationPagesTest, EachPagesGenerateAgainButtonRunsItsOwnModeIntoItsOwnPage) {
    m_pages->selectMode(GenerationMode::Star);
    m_window->ShowTab(MainWindow::kClassicPage);
    // The classic page's own button runs classic mode even though star mode is selected. The star
    // list, its counter and the 明星 category stay empty.
    m_window->findChild<QPushButton*>(QStringLiteral("按钮经典生成"))->click();
    WaitForRunEnd();
    EXPECT_GT(m_pages->classicList()->count(), 0);
    EXPECT_EQ(m_pages->starList()->rowCount(), 0) << "the star list got nothing";
    EXPECT_EQ(m_window->findChild<QLabel*>(QStringLiteral("标签名字已生成数"))->text(), QStringLiteral("0"))
        << "nor its counters";
    NameDatabase& db = *m_session->context().database;
    EXPECT_EQ(db.namesOfSurname("李", "明星").size(), 0u);
    EXPECT_EQ(db.namesOfSurname("李", "经典").size(), static_cast<size_t>(m_pages->classicList()->count()));

    m_pages->selectMode(GenerationMode::Classic);
    // Likewise, the high-score button runs high-score mode while classic is selected, so every row
    // must meet the score-90 threshold.
    m_window->findChild<QPushButton*>(QStringLiteral("按钮高分模式生成"))->click();
    WaitForRunEnd();
    EXPECT_GT(m_pages->highScoreList()->rowCount(), 0);
    for (int row = 0; row < m_pages->highScoreList()->rowCount(); ++row)
        EXPECT_GE(m_pages->highScoreList()->recordAt(row).score, 90) << "the high-score threshold, not the classic one";
}

TEST_F(GenerationPagesTest, ASurnameNoNameCanBeScoredWithIsRefusedAndNothingStored) {
    // A three-character surname still starts a run, which is why WaitForRunEnd is needed. The run
    // ends with that message, no rows, and an empty database.
    m_window->babyPage()->surnameBox()->setText(QStringLiteral("欧阳明"));
    m_pages->StartGeneration();
    WaitForRunEnd();
    EXPECT_EQ(m_pages->classicList()->count(), 0);
    ASSERT_FALSE(m_dialogs.messages.empty());
    EXPECT_EQ(m_dialogs.messages.back().text, "姓氏不能超过3个字");
    EXPECT_EQ(m_session->context().database->countNames(), 0);
}

TEST_F(GenerationPagesTest, ResultColumnsAreAsWideAsTheirLongestText) {
    m_pages->selectMode(GenerationMode::HighScore);
    m_pages->StartGeneration();
    WaitForRunEnd();
    ResultList* list = m_pages->highScoreList();
    ASSERT_GT(list->rowCount(), 0);
    // Widths are measured with the list's own font. Every column must be at least as wide as each
    // of its cells' text.
    const QFontMetrics metrics(list->font());
    for (int column = 0; column < list->model()->columnCount(); ++column)
        for (int row = 0; row < list->rowCount(); ++row)
            EXPECT_GE(list->columnWidth(column), metrics.horizontalAdvance(list->text(row, column)))
                << "column " << column;
    // With the last section not stretched, the score column keeps its measured width.
    EXPECT_FALSE(list->header()->stretchLastSection()) << "the score column does not stretch over empty space";
}

TEST_F(GenerationPagesTest, TheTickBoxOfPageZeroGovernsEveryModeAndThePagesCountWhatItSkipped) {
    QCheckBox* box = m_pages->guardBox();
    ASSERT_NE(box, nullptr);
    // The tick box starts checked, so names are filtered unless the user clears it.
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(box->text(), QStringLiteral("排除不雅字"));
    // The boxes of the combination page and the poetry window follow it, both ways.
    QCheckBox* combination = m_pages->combinationPage()->badNames()->box();
    box->setChecked(false);
    EXPECT_FALSE(combination->isChecked());
    // OpenPoetryWindow returns the poetry window; its box already shows the unticked state set on
    // page zero.
    EXPECT_FALSE(m_pages->OpenPoetryWindow()->badNames()->box()->isChecked());
    // Hidden again so the poetry window does not stay on screen during the runs below.
    m_pages->poetryWindow()->hide();
    combination->setChecked(true);
    EXPECT_TRUE(box->isChecked());

    // 杨 with 伟 fixed: a classic run meets only 杨伟 (阳痿); it skips it, lists and stores nothing.
    BabyProfile profile = m_session->context().currentProfile();
    profile.surname = "杨";
    profile.nameLength = "二字";
    profile.boy = true;
    profile.fixedEnabled = true;
    profile.fixedPosition = "2";
    profile.fixedCharacter = "伟";
    profile.elements = {}; // 杨伟 is 木 and 土: no wanted element may keep it out
    m_session->context().currentSurname = "杨";
    // currentProfile is replaced by a lambda that returns the edited copy, so the run reads this
    // profile instead of the baby page.
    m_session->context().currentProfile = [profile] { return profile; };
    m_pages->RunGeneration(GenerationMode::Classic, RunRouting::OwnPage);
    WaitForRunEnd();
    EXPECT_EQ(m_pages->classicList()->count(), 0);
    const QString skipped = m_pages->skippedLabel(GenerationMode::Classic)->text();
    EXPECT_TRUE(skipped.startsWith(QStringLiteral("已跳过含不雅字或不雅谐音的名字 "))) << skipped.toStdString();
    // The label must report a count above zero.
    EXPECT_NE(skipped, QStringLiteral("已跳过含不雅字或不雅谐音的名字 0 个"));
    EXPECT_TRUE(m_session->context().database->namesOfSurname("杨", "经典").empty());

    box->setChecked(false);
    // With the box unticked, the same run keeps 杨伟 as its single row and leaves the skipped label
    // empty.
    m_pages->RunGeneration(GenerationMode::Classic, RunRouting::OwnPage);
    WaitForRunEnd();
    ASSERT_EQ(m_pages->classicList()->count(), 1);
    EXPECT_EQ(m_pages->classicList()->item(0)->text(), QStringLiteral("杨伟"));
    EXPECT_TRUE(m_pages->skippedLabel(GenerationMode::Classic)->text().isEmpty());
}
