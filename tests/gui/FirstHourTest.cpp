// A parent's first hour: the first step of a fresh start, message boxes over the window in use, a list of
// a hundred thousand names, the menu of the list that was clicked, the filter counts, and the surname
// index that opens a surname's origin.
#include "GuiTestSupport.h"
#include "core/app/DataFolder.h"
#include "core/app/Files.h"
#include "core/app/SettingsFile.h"
#include "gui/app/BabyPage.h"
#include "gui/app/QtDialogs.h"
#include "gui/chars/LocalPageBrowser.h"
#include "gui/divination/FunToolsPage.h"
#include "gui/generation/GenerationPages.h"
#include "gui/lists/AttributeWindow.h"
#include "gui/lists/FilterWindows.h"
#include "gui/lists/ListContents.h"
#include "gui/lists/NameActions.h"
#include "gui/lists/NumerologyFilterWindow.h"
#include "gui/lists/SuperFilterWindow.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace seldora;
using namespace seldora::gui;
namespace fs = std::filesystem;

namespace {

// Finds a push button among the widget's children by object name; the result is nullptr if there
// is none.
QPushButton* Named(QWidget* in, const char* name) { return in->findChild<QPushButton*>(QString::fromUtf8(name)); }

// Builds records named 张0, 张1 and so on, with scores 50 + (i × 7919) mod 50, which spread over 50
// to 99 with many ties; i = 1 gives 69 and i = 2 gives 88.
std::vector<NameRecord> ManyNames(int count) {
    std::vector<NameRecord> records;
    records.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        records.push_back({"张" + std::to_string(i), "张", "高分", "zhāng x ", "火-木", "7-" + std::to_string(i % 20),
                           "11-5", "12,16,8,4,19", 50 + (i * 7919) % 50});
    return records;
}

// The right click a user makes on a row.
void RightClick(QAbstractItemView* list, int row) {
    // Scrolling first puts the row inside the viewport, so the centre of its visual rect is a
    // point the viewport really shows.
    list->scrollTo(list->model()->index(row, 0));
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    // The event carries the viewport point and its global position and goes straight to the
    // viewport, as a mouse right click would.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &event);
}

} // namespace

TEST(FirstHour, AFreshStartShowsTheFirstStepUntilAProfileIsSaved) {
    test::SessionWindow w; // a fresh data folder: no profile saved
    auto* pages = w.window->findChild<GenerationPages*>();
    QPushButton* step = pages->firstStepButton();
    EXPECT_EQ(step->text(), QStringLiteral("1、填写宝宝信息"));
    // A fresh start opens on the mode page with the first step button showing.
    EXPECT_EQ(w.window->currentTab(), MainWindow::kModePage);
    EXPECT_TRUE(step->isVisibleTo(w.window.get()));
    step->click();
    EXPECT_EQ(w.window->currentTab(), MainWindow::kBabyPage);

    // "3、生成名字" without a surname says what is missing, then shows where to fill it in.
    w.window->ShowTab(MainWindow::kModePage);
    Named(w.window.get(), "按钮生成名字")->click();
    // Exactly one message is raised, and its title points to the first step.
    ASSERT_EQ(w.dialogs.texts().size(), 1u);
    EXPECT_NE(w.dialogs.texts()[0].find("姓氏"), std::string::npos) << w.dialogs.texts()[0];
    EXPECT_EQ(w.dialogs.messages[0].title, "1、填写宝宝信息");
    EXPECT_EQ(w.window->currentTab(), MainWindow::kBabyPage);
    // The refused click must not leave a generation run active.
    EXPECT_FALSE(pages->controller().runActive());

    w.window->babyPage()->surnameBox()->setText(QStringLiteral("李"));
    // Saving with a surname stored writes the profile, and that alone hides the first step button.
    Named(w.window.get(), "按钮保存设置")->click();
    EXPECT_FALSE(step->isVisibleTo(w.window.get())) << "a saved profile needs no first step";
}

TEST(FirstHour, AStartWithASavedProfileHasNoFirstStep) {
    test::TempDir dir;
    test::FakeDialogs dialogs;
    test::TestApplication();
    BabyProfile stored;
    stored.surname = "李";
    // The profile is written into the data folder before StartSession, so the session starts with
    // a saved profile.
    fs::create_directories(DataDirOf(dir.path()));
    ASSERT_TRUE(WriteProfile(DataDirOf(dir.path()) / kSettingsFileName, stored));
    auto session = StartSession({dir.path()}, dir.path(), dialogs);
    {
        // The window lives in its own scope, so it is destroyed before session->shutdown runs.
        MainWindow window(session->context());
        session->attach(window);
        EXPECT_FALSE(window.findChild<GenerationPages*>()->firstStepButton()->isVisibleTo(&window));
    }
    session->shutdown();
}

TEST(FirstHour, AMessageBoxOpensOverTheWindowInUseAndCarriesTheProgramsName) {
    test::TestApplication();
    QWidget main;
    main.show();
    // A separate top-level window parented to main stands in for a filter window; the wait gives
    // it up to 5000 ms to become the active window.
    QWidget filter(&main, Qt::Window);
    filter.show();
    filter.activateWindow();
    ASSERT_TRUE(test::ProcessEventsUntil([&filter] { return QApplication::activeWindow() == &filter; }, 5000));

    QtDialogs dialogs(&main);
    QWidget* parent = nullptr;
    QString title;
    // dialogs.message blocks in the box's own event loop, so this zero-delay timer runs while the
    // box is open, records its parent and title, and accepts it.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        parent = box->parentWidget();
        title = box->windowTitle();
        box->accept();
    });
    dialogs.message("复制成功");
    EXPECT_EQ(parent, &filter) << "the filter window, so it stays in front of the main window";
    EXPECT_EQ(title, QStringLiteral("Norvel取名软件"));
    // Once the box closes, the filter window must be active again.
    EXPECT_TRUE(test::ProcessEventsUntil([&filter] { return QApplication::activeWindow() == &filter; }, 5000));
}

TEST(FirstHour, AListOfAHundredThousandNamesSortsByAHeaderClickAndExportsWhatItShows) {
    test::TestApplication();
    ResultList list(QStringLiteral("超级列表框超级生成"), QStringLiteral("五格"));
    // The second batch is numbered on after the first 60000 rows, so the last row is numbered
    // 100000.
    list.appendRecords(ManyNames(60000), false);
    list.appendRecords(ManyNames(40000), false);
    ASSERT_EQ(list.rowCount(), 100000);
    EXPECT_EQ(list.text(99999, 0), QStringLiteral("100000")) << "numbered on after the rows already there";
    EXPECT_TRUE(list.isSortingEnabled());

    // A click on 评分 sorts high to low, a second one low to high; equal scores keep their numbers' order.
    for (Qt::SortOrder order : {Qt::DescendingOrder, Qt::AscendingOrder}) {
        // With sorting enabled, setting the indicator on column 7, 评分, sorts the whole list in
        // that order.
        list.header()->setSortIndicator(7, order);
        for (int row = 1; row < list.rowCount(); ++row) {
            const int before = list.text(row - 1, 7).toInt(), after = list.text(row, 7).toInt();
            ASSERT_TRUE(order == Qt::DescendingOrder ? before >= after : before <= after) << row;
            if (before == after) {
                // Equal scores must keep rising numbers in both directions, which proves that ties
                // keep their insertion order.
                ASSERT_LT(list.text(row - 1, 0).toInt(), list.text(row, 0).toInt()) << row;
            }
        }
    }
    // The record of a row and the export follow the order shown.
    EXPECT_EQ(list.recordAt(0).name, list.text(0, 1).toStdString());
    // The export follows the shown order, and title 6 is the second header text passed to the
    // list's constructor.
    const ListContents shown = ContentsOf(list);
    ASSERT_EQ(shown.rows.size(), 100000u);
    EXPECT_EQ(shown.rows[0][1], list.text(0, 1).toStdString());
    EXPECT_EQ(shown.titles[6], "五格");
    // Sorting on the number column puts 张0, the first record added, back in row 0.
    list.header()->setSortIndicator(0, Qt::AscendingOrder);
    EXPECT_EQ(list.text(0, 1), QStringLiteral("张0"));
    list.clear();
    EXPECT_EQ(list.rowCount(), 0);
}

class FirstHourLists : public test::SessionWindowTest {
protected:
    void SetUp() override {
        m_window->babyPage()->surnameBox()->setText(QStringLiteral("张"));
        m_session->context().currentSurname = "张";
        // The three names are stored under 明星 with scores 80, 95 and 90, so best first they run
        // 张丙丁, 张庚辛, 张甲乙.
        for (const auto& [name, score] : std::vector<std::pair<std::string, int>>{
                 {"张甲乙", 80}, {"张丙丁", 95}, {"张庚辛", 90}})
            ASSERT_TRUE(m_session->context().database->storeNameRecord(
                {name, "张", "明星", "zhāng x y ", "火-木-土", "7-5-3", "11-5-3", "12,16,8,4,19", score}));
        m_pages = m_window->findChild<GenerationPages*>();
    }
    GenerationPages* m_pages = nullptr;
};

TEST_F(FirstHourLists, TheMenuOfAListActsOnTheRowClickedInThatListWhileAFilterWindowIsOpen) {
    m_window->findChild<QPushButton*>(QStringLiteral("按钮查看各名字五行属性"))->click();
    auto* attributes = m_window->findChild<AttributeWindow*>();
    ASSERT_NE(attributes, nullptr);
    // Row 0 is selected in the attribute window so the copies below can show that neither menu
    // used it.
    attributes->list()->setCurrentRow(0);

    m_window->ShowTab(MainWindow::kStarPage);
    ResultList* stars = m_pages->starList();
    emit stars->header()->sectionClicked(0); // reloads best first: 张丙丁, 张庚辛, 张甲乙
    ASSERT_EQ(stars->rowCount(), 3);
    // Row 2 is 张甲乙, the lowest score after the best-first reload.
    RightClick(stars, 2);
    EXPECT_EQ(stars->currentRow(), 2) << "the clicked row is the one acted on, and shown selected";
    QMenu* menu = NameActionsOf(*m_window)->menuOf(m_window.get(), NameMenu::Main);
    ASSERT_TRUE(menu->isVisible());
    menu->findChild<QAction*>(QStringLiteral("复制此名"))->trigger();
    // The menu is hidden by hand after the action fires.
    menu->hide();
    EXPECT_EQ(m_dialogs.clipboard, "张甲乙") << "not the attribute window's selection";

    // The attribute window's own menu acts on its own row, whatever the main page selects.
    RightClick(attributes->list(), 1);
    QMenu* own = NameActionsOf(*m_window)->menuOf(attributes, NameMenu::Attribute);
    ASSERT_TRUE(own->isVisible());
    own->findChild<QAction*>(QStringLiteral("复制此名"))->trigger();
    own->hide();
    EXPECT_EQ(m_dialogs.clipboard, attributes->list()->text(1, 1).toStdString());
    attributes->close();
}

TEST_F(FirstHourLists, TheNumerologyFilterCountsItsNamesAndARefusedSuperFilterRunClearsItsCount) {
    NumerologyFilterWindow* numerology = FilterWindowsOf(*m_window)->openNumerologyFilter();
    auto* matched = numerology->findChild<QLabel*>(QStringLiteral("标签筛选结果数"));
    ASSERT_NE(matched, nullptr);
    numerology->runFilter();
    ASSERT_TRUE(test::ProcessEventsUntil([numerology] { return !numerology->running(); }));
    // The label shows the number of listed rows in its "符合条件：%1 个" form.
    EXPECT_EQ(matched->text(), QStringLiteral("符合条件：%1 个").arg(numerology->list()->rowCount()));

    SuperFilterWindow* filter = FilterWindowsOf(*m_window)->openSuperFilter();
    auto* count = filter->findChild<QLabel*>(QStringLiteral("标签筛选结果数"));
    filter->runFilter();
    ASSERT_TRUE(test::ProcessEventsUntil([filter] { return !filter->running(); }));
    EXPECT_EQ(count->text(), QStringLiteral("符合条件：3 个"));
    // "六十" is not a number, so the run is refused and must clear the count left by the earlier
    // run.
    filter->findChild<QComboBox*>(QStringLiteral("最低分数"))->setEditText(QStringLiteral("六十"));
    filter->runFilter();
    EXPECT_EQ(filter->list()->rowCount(), 0);
    EXPECT_TRUE(count->text().isEmpty()) << "no count of a run that never ran";
}

TEST_F(FirstHourLists, TheSurnameIndexOpensTheChosenSurnamesOrigin) {
    auto* tools = m_window->findChild<FunToolsPage*>();
    ASSERT_NE(tools, nullptr);
    // Choosing the surname tool shows the surname index in browser 超文本浏览框6.
    tools->menu()->setCurrentRow(FunToolsPage::kSurnameTool);
    auto* browser = m_window->findChild<LocalPageBrowser*>(QStringLiteral("超文本浏览框6"));
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("姓氏起源")));
    // A "#张" anchor opens 张's origin page, and a bare "#" goes back to the index, which shows
    // "共收录".
    emit browser->anchorClicked(QUrl(QStringLiteral("#张")));
    const QString origin = browser->toPlainText();
    EXPECT_TRUE(origin.contains(QStringLiteral("张姓起源"))) << origin.toStdString();
    EXPECT_GT(origin.size(), 40) << "the origin text itself";
    EXPECT_TRUE(origin.contains(QStringLiteral("返回姓氏列表")));
    emit browser->anchorClicked(QUrl(QStringLiteral("#")));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("共收录")));
}
