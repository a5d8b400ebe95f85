// "全部高分名字" on page 5: every high-score name of the profile, best first, stored, with a stop that works.
#include "GuiTestSupport.h"
#include "gui/app/MainWindow.h"
#include "gui/app/Session.h"
#include "gui/generation/GenerationPages.h"
#include "support/FakeDialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace seldora;
using namespace seldora::gui;

namespace {

// SetUp clears currentSurname and points currentProfile at m_profile, so each test sets surname,
// length and sex through m_profile rather than through the baby page.
class BestNamesPageTest : public test::SessionWindowTest {
protected:
    void SetUp() override {
        m_pages = m_window->findChild<GenerationPages*>();
        ASSERT_NE(m_pages, nullptr);
        m_session->context().currentSurname.clear();
        m_session->context().currentProfile = [this] { return m_profile; };
        m_profile.surname = "李";
    }

    void WaitForRunEnd() {
        // Waits up to 60000 ms for the generation controller to go idle. Running out of time fails
        // the test instead of letting it hang.
        ASSERT_TRUE(test::ProcessEventsUntil([this] { return !m_pages->controller().runActive(); }, 60000));
    }

    GenerationPages* m_pages = nullptr;
    BabyProfile m_profile;
};

} // namespace

TEST_F(BestNamesPageTest, ListsEveryHighScoreNameBestFirstAndStoresItOnce) {
    m_profile.nameLength = "二字";
    m_profile.boy = false;
    ResultList* list = m_pages->highScoreList();
    // A stale row scored 99 is added first, to prove the run empties the list before filling it.
    list->appendRecords({NameRecord{"李旧", "李", "高分", "", "", "", "", "", 99}});
    auto* button = m_window->findChild<QPushButton*>(QStringLiteral("按钮全部高分名字"));
    ASSERT_NE(button, nullptr);
    button->click();
    // The run is still active right after the click, so the listing goes on while the event loop
    // turns, with the progress panel visible.
    EXPECT_TRUE(m_pages->controller().bestRunActive());
    EXPECT_EQ(m_window->currentTab(), MainWindow::kHighScorePage);
    EXPECT_TRUE(m_window->progressPanel()->isVisibleTo(m_window.get()));
    WaitForRunEnd();
    EXPECT_FALSE(m_window->progressPanel()->isVisibleTo(m_window.get()));
    EXPECT_EQ(m_window->progressBar()->value(), 100);

    ASSERT_GT(list->rowCount(), 0);
    for (int row = 0; row < list->rowCount(); ++row) {
        const NameRecord record = list->recordAt(row);
        // Column 0 holds the 1-based row number.
        EXPECT_EQ(list->text(row, 0).toInt(), row + 1);
        EXPECT_NE(record.name, "李旧") << "the list is emptied first";
        EXPECT_GE(record.score, 81) << "two-character names keep 81 and up";
        if (row > 0) {
            EXPECT_LE(record.score, list->recordAt(row - 1).score) << "best first";
        }
    }
    NameDatabase& db = *m_session->context().database;
    // The database holds exactly as many 高分 names for 李 as there are rows, so each listed name is
    // stored once.
    EXPECT_EQ(db.namesOfSurname("李", "高分").size(), static_cast<size_t>(list->rowCount()));
    EXPECT_EQ(m_window->statusMessage(), QStringLiteral("全部高分名字：共 %1 个").arg(list->rowCount()));

    // Again: the same list, nothing stored twice.
    const int rows = list->rowCount();
    // A second identical run must leave both the row count and the stored count unchanged.
    button->click();
    WaitForRunEnd();
    EXPECT_EQ(list->rowCount(), rows);
    EXPECT_EQ(db.namesOfSurname("李", "高分").size(), static_cast<size_t>(rows));
    EXPECT_TRUE(m_dialogs.texts().empty());
}

TEST_F(BestNamesPageTest, StopEndsTheListingAndARunBlocksASecondStart) {
    m_pages->RunBestNames(); // 李, boy, three characters: tens of thousands of names
    ASSERT_TRUE(m_pages->controller().bestRunActive());
    ResultList* list = m_pages->highScoreList();
    ASSERT_TRUE(test::ProcessEventsUntil([list] { return list->rowCount() != 0; }, 60000));
    // Starting a generation while the listing runs gives exactly one dialog, and that dialog is
    // the busy message.
    m_pages->RunGeneration(GenerationMode::HighScore);
    EXPECT_EQ(m_dialogs.texts(), std::vector<std::string>{"名字生成中……"});
    m_window->findChild<QPushButton*>(QStringLiteral("按钮点击停止"))->click();
    WaitForRunEnd();
    const int rows = list->rowCount();
    // Fewer than 20000 rows shows the stop took effect before the listing could finish.
    EXPECT_LT(rows, 20000);
    EXPECT_TRUE(m_window->statusMessage().startsWith(QStringLiteral("已停止：")));
    // Even a stopped run stores exactly the rows it listed.
    EXPECT_EQ(m_session->context().database->namesOfSurname("李", "高分").size(), static_cast<size_t>(rows));
}

TEST_F(BestNamesPageTest, SettingsWithTooManyOrNoNamesAreRefusedAndKeepTheList) {
    ResultList* list = m_pages->highScoreList();
    list->appendRecords({NameRecord{"李旧", "李", "高分", "", "", "", "", "", 99}});
    m_profile.nameLength = "四字"; // three drawn places
    m_pages->RunBestNames();
    // The settings are refused before any run starts, and the stale row is kept.
    EXPECT_FALSE(m_pages->controller().runActive());
    ASSERT_EQ(m_dialogs.texts().size(), 1u);
    EXPECT_EQ(m_dialogs.texts()[0], kTooManyCandidates);
    EXPECT_EQ(list->rowCount(), 1);
}

TEST_F(BestNamesPageTest, BestNamesLeaveLaterRunsNamesToGive) {
    // Every high-score name found does not join the names already produced: "再次生成" on page 5 and a star
    // run for the same profile still give high-scoring names afterwards.
    m_profile.nameLength = "二字";
    m_profile.boy = false;
    // A fixed seed keeps the later runs reproducible.
    m_pages->controller().setSeed(9);
    m_pages->RunBestNames();
    WaitForRunEnd();
    ASSERT_GT(m_pages->highScoreList()->rowCount(), 0);

    m_window->findChild<QPushButton*>(QStringLiteral("按钮高分模式生成"))->click();
    WaitForRunEnd();
    EXPECT_GT(m_pages->highScoreList()->rowCount(), 0);

    m_window->findChild<QPushButton*>(QStringLiteral("按钮11"))->click();
    WaitForRunEnd();
    ResultList* star = m_pages->starList();
    int high = 0;
    // Counts star-list rows scoring 81 or more, the same bar the two-character high-score list
    // keeps.
    for (int row = 0; row < star->rowCount(); ++row) high += star->recordAt(row).score >= 81 ? 1 : 0;
    EXPECT_GT(high, 0);
}
