// The name actions on the main window's lists and in the attribute window, the sort, export and delete
// buttons, and the favourites window.
#include "GuiTestSupport.h"
#include "core/app/Files.h"
#include "core/lists/ListExport.h"
#include "core/lists/NameRows.h"
#include "gui/app/BabyPage.h"
#include "gui/app/MainWindow.h"
#include "gui/app/Session.h"
#include "gui/chars/LocalPageBrowser.h"
#include "gui/generation/GenerationPages.h"
#include "gui/lists/AttributeWindow.h"
#include "gui/lists/FavouritesService.h"
#include "gui/lists/FavouritesWindow.h"
#include "gui/lists/ListContents.h"
#include "gui/lists/NameActions.h"
#include "gui/numerology/NumerologyPages.h"
#include "gui/numerology/ScoreReportService.h"
#include "gui/numerology/ScoreWindow.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace seldora;
using namespace seldora::gui;
namespace fs = std::filesystem;

namespace {

class NameListsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_pages = m_window->findChild<GenerationPages*>();
        m_window->babyPage()->surnameBox()->setText(QStringLiteral("张"));
        m_session->context().currentSurname = "张";
        for (const auto& [name, mode, score] :
             std::vector<std::tuple<std::string, std::string, int>>{{"张甲乙", "明星", 80},
                                                                    {"张丙丁", "明星", 95},
                                                                    {"张戊己", "高分", 92},
                                                                    {"张庚辛", "明星", 95}})
            db().storeNameRecord(
                {name, "张", mode, "zhāng x y ", "火-木-土", "7-5-3", "11-5-3", "12,16,8,4,19", score});
    }
    NameDatabase& db() { return *m_session->context().database; }
    NameActions& actions() { return *NameActionsOf(*m_window); }
    QAction* MenuEntry(QWidget* window, const char* caption) {
        return actions().menuOf(window, NameMenu::Main)->findChild<QAction*>(QString::fromUtf8(caption));
    }
    // A right click on a row of a list (the first when `row` is left out).
    static void RightClick(QAbstractItemView* list, int row = 0) {
        list->scrollTo(list->model()->index(row, 0));
        const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &event);
    }
    static std::vector<std::string> Names(const ResultList& list) {
        std::vector<std::string> names;
        for (const auto& row : ContentsOf(list).rows)
            names.push_back(row[0] + row[1]);
        return names;
    }

    test::SessionWindow m_app;
    test::TempDir& m_dir = m_app.dir;
    test::FakeDialogs& m_dialogs = m_app.dialogs;
    std::unique_ptr<Session>& m_session = m_app.session;
    std::unique_ptr<MainWindow>& m_window = m_app.window;
    GenerationPages* m_pages = nullptr;
};

} // namespace

TEST_F(NameListsTest, HeaderClicksAndTheButtonReloadTheStarListByScore) {
    ResultList* stars = m_pages->starList();
    emit stars->header()->sectionClicked(7);
    const std::vector<std::string> expected = {"1张丙丁", "2张庚辛", "3张甲乙"};
    EXPECT_EQ(Names(*stars), expected);
    emit stars->header()->sectionClicked(1);
    EXPECT_EQ(Names(*stars), expected) << "the clicked column plays no part";
    m_window->findChild<QPushButton*>(QStringLiteral("按钮高分按评分排序"))->click();
    EXPECT_EQ(Names(*m_pages->highScoreList()), std::vector<std::string>{"1张戊己"});

    // After the deletion is confirmed, a reload finds nothing of the surname.
    m_window->findChild<QPushButton*>(QStringLiteral("按钮删除已生成名字"))->click();
    EXPECT_EQ(m_dialogs.messages.back().text, "删除完毕！");
    emit stars->header()->sectionClicked(0);
    EXPECT_EQ(stars->rowCount(), 0);
}

TEST_F(NameListsTest, TheMenuOfAListActsOnTheSelectionOfTheRightSource) {
    m_window->ShowTab(MainWindow::kStarPage);
    ResultList* stars = m_pages->starList();
    emit stars->header()->sectionClicked(0);
    stars->setCurrentRow(1);

    RightClick(stars, 1);
    QMenu* menu = actions().menuOf(m_window.get(), NameMenu::Main);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->title(), QStringLiteral("右键菜单"));
    menu->hide();
    QApplication::processEvents();

    MenuEntry(m_window.get(), "复制此名")->trigger();
    EXPECT_EQ(m_dialogs.clipboard, "张庚辛") << "the name cell, never the row number";
    EXPECT_EQ(m_dialogs.messages.back().text, "复制成功");

    // The search engine of a fresh "services.ini"; the connection test answers off the window's thread.
    MenuEntry(m_window.get(), "so搜同名")->trigger();
    ASSERT_TRUE(test::ProcessEventsUntil([this] { return !m_dialogs.openedUrls.empty(); }));
    EXPECT_EQ(m_dialogs.openedUrls[0], "https://www.baidu.com/s?q=%D5%C5%B8%FD%D0%C1");

    // The classic list gives its item text.
    m_window->ShowTab(MainWindow::kClassicPage);
    m_pages->classicList()->addItem(QStringLiteral("张经典"));
    m_pages->classicList()->setCurrentRow(0);
    MenuEntry(m_window.get(), "复制此名")->trigger();
    EXPECT_EQ(m_dialogs.clipboard, "张经典");

    // A page without a list: nothing to copy, and the score entry shows the last report again.
    m_window->ShowTab(MainWindow::kBabyPage);
    m_dialogs.clipboard.clear();
    MenuEntry(m_window.get(), "复制此名")->trigger();
    EXPECT_EQ(m_dialogs.clipboard, "");
    ScoreReportService* reports = ScoreReportsOf(*m_window);
    reports->setCurrentReportName(QStringLiteral("张上次"));
    MenuEntry(m_window.get(), "名字评分")->trigger();
    ASSERT_NE(reports->window(), nullptr);
    EXPECT_EQ(reports->window()->fullName(), QStringLiteral("张上次"));

    // A double-click on a row shows that row's report.
    m_window->ShowTab(MainWindow::kStarPage);
    stars->setCurrentRow(2);
    emit stars->doubleClicked(stars->currentIndex());
    EXPECT_EQ(reports->currentReportName(), QStringLiteral("张甲乙"));
    EXPECT_EQ(reports->window()->fullName(), QStringLiteral("张甲乙"));
}

TEST_F(NameListsTest, TheAttributeWindowListsEveryStoredNameAndTakesOverTheScoreEntry) {
    m_window->findChild<QPushButton*>(QStringLiteral("按钮查看各名字五行属性"))->click();
    auto* attributes = m_window->findChild<AttributeWindow*>();
    ASSERT_NE(attributes, nullptr);
    EXPECT_EQ(attributes->windowTitle(), QStringLiteral("查看各名字属性"));
    ResultList* list = attributes->list();
    EXPECT_EQ(list->objectName(), QStringLiteral("超级列表框查看各名字属性"));
    EXPECT_EQ(Names(*list), (std::vector<std::string>{"1张丙丁", "2张庚辛", "3张戊己", "4张甲乙"}));

    // Its selection wins the main menu's score entry; copy on the main menu keeps to the main page.
    list->setCurrentRow(2);
    m_window->ShowTab(MainWindow::kStarPage);
    emit m_pages->starList()->header()->sectionClicked(0);
    m_pages->starList()->setCurrentRow(0);
    MenuEntry(m_window.get(), "名字评分")->trigger();
    EXPECT_EQ(ScoreReportsOf(*m_window)->currentReportName(), QStringLiteral("张戊己"));
    MenuEntry(m_window.get(), "复制此名")->trigger();
    EXPECT_EQ(m_dialogs.clipboard, "张丙丁");
    // Its own menu adds its own selection to the favourites.
    actions()
        .menuOf(attributes, NameMenu::Attribute)
        ->findChild<QAction*>(QStringLiteral("加入自选"))
        ->trigger();
    EXPECT_EQ(m_dialogs.messages.back().text, "名字  张戊己  加入成功！");

    // Export writes exactly what the list shows, in the eight columns of the list files: the recommendation
    // column stays in the window.
    m_dialogs.saveAnswers = {(m_dir / "attributes.csv").string()};
    attributes->findChild<QPushButton*>(QStringLiteral("导出名字(电子表格)"))->click();
    EXPECT_EQ(list->model()->headerData(NameRows::kColumns, Qt::Horizontal).toString(), QStringLiteral("推荐"));
    EXPECT_EQ(ReadFileBytes(m_dir / "attributes.csv"),
              ExportBytes(ContentsOf(*list, NameRows::kColumns), ExportFormat::Csv));
    EXPECT_EQ(ContentsOf(*list, NameRows::kColumns).titles, ListTitles(false));
    EXPECT_EQ(m_dialogs.messages.back().text, "导出成功　　");

    // Closing destroys it, stops the long loops, and the window no longer counts as open.
    m_session->context().workerStop = false;
    attributes->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_window->findChild<AttributeWindow*>(), nullptr);
    EXPECT_TRUE(m_session->context().workerStop);
    MenuEntry(m_window.get(), "名字评分")->trigger();
    EXPECT_EQ(ScoreReportsOf(*m_window)->currentReportName(), QStringLiteral("张丙丁"));
}

TEST_F(NameListsTest, TheFavouritesWindowShowsFrozenReportsAndDeletes) {
    FavouritesService* favourites = FavouritesOf(*m_window);
    ASSERT_TRUE(favourites->add(QStringLiteral("张三丰"), true));
    EXPECT_EQ(m_dialogs.messages.back().text, "名字  张三丰  加入成功！");
    // The score window's "加入自选" is heard now.
    ScoreReportsOf(*m_window)->writeScoreReport(QStringLiteral("李张"), true);
    ScoreReportsOf(*m_window)->window()->findChild<QPushButton*>(QStringLiteral("加入自选"))->click();
    EXPECT_EQ(m_dialogs.messages.back().text, "名字  李张  加入成功！");

    m_window->findChild<QAction*>(QStringLiteral("自选列表"))->trigger();
    FavouritesWindow* window = favourites->window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("自选名字列表"));
    ASSERT_EQ(window->list()->model()->rowCount(), 2) << "every key containing 张, also as a given-name character";
    EXPECT_EQ(window->list()->model()->index(0, 0).data().toString(), QStringLiteral("张三丰_zhāng sān fēng "));
    EXPECT_TRUE(
        window->browser()->source().toLocalFile().endsWith(QStringLiteral("/自选列表/zhāng sān fēng .htm")));
    EXPECT_TRUE(window->browser()->toPlainText().contains(QStringLiteral("姓名五格评分")))
        << "the frozen report shows";

    window->prepareMenu(window->list()->visualRect(window->list()->model()->index(0, 0)).center());
    EXPECT_EQ(window->contextMenu()->findChild<QAction*>(QStringLiteral("删除"))->text(),
              QStringLiteral("删除 张三丰"));
    window->DeleteSelected();
    ASSERT_EQ(window->list()->model()->rowCount(), 1);
    EXPECT_FALSE(fs::exists(m_session->context().dataDir / "自选列表" / "zhāng sān fēng .htm"));

    // "重设姓氏" cancelled puts the current surname back into the box.
    m_window->babyPage()->surnameBox()->setText(QStringLiteral("王"));
    window->ResetSurname();
    EXPECT_EQ(m_window->babyPage()->surnameBox()->text(), QStringLiteral("张"));
    m_dialogs.inputAnswers = {std::string("李")};
    window->ResetSurname();
    EXPECT_EQ(m_session->context().currentSurname, "李");
    EXPECT_EQ(window->list()->model()->rowCount(), 1);

    window->DeleteSurname();
    EXPECT_EQ(m_dialogs.messages.back().text, "删除后，姓氏【李】下的所有自选名字将清空，是否继续？");
    EXPECT_EQ(window->list()->model()->rowCount(), 0);
}

TEST_F(NameListsTest, ABatchAddSaysHowManyFailedAndGivesTheButtonBack) {
    QPushButton button(QStringLiteral("批量加入自选"));
    FavouritesService* favourites = FavouritesOf(*m_window);
    m_dialogs.confirmAnswers = {false};
    favourites->addAll({QStringLiteral("张三")}, &button);
    EXPECT_TRUE(favourites->store().keys().empty()) << "cancelled";

    favourites->addAll({QStringLiteral("张三"), QString(), QStringLiteral("张"), QStringLiteral("张四")},
                       &button);
    EXPECT_EQ(m_dialogs.messages.back().text, "已加入 2 个名字，1 个未能加入");
    EXPECT_EQ(m_dialogs.messages.back().title, "特别提示");
    EXPECT_EQ(button.text(), QStringLiteral("批量加入自选"));
    EXPECT_TRUE(button.isEnabled());
    favourites->addAll({QStringLiteral("张五")}, &button);
    EXPECT_EQ(m_dialogs.messages.back().text, "批量加入自选成功　　");
}
