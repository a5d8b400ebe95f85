// The two filter windows over a real session: the buttons that open them, their conditions and runs,
// stop and close, and the three table windows of the numerology filter.
#include "GuiTestSupport.h"
#include "core/numerology/AcceptedLists.h"
#include "gui/app/BabyPage.h"
#include "gui/generation/GenerationPages.h"
#include "gui/generation/ResultList.h"
#include "gui/lists/AttributeWindow.h"
#include "gui/lists/FilterWindows.h"
#include "gui/lists/NameActions.h"
#include "gui/lists/NumberTableWindow.h"
#include "gui/lists/NumerologyFilterWindow.h"
#include "gui/lists/SuperFilterWindow.h"
#include "gui/lists/TalentTableWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace seldora;
using namespace seldora::gui;

namespace {

// Before each test the fixture sets the surname box to 张 and stores three 张 records with scores
// 95, 90 and 88.
class FilterWindowsTest : public test::SessionWindowTest {
protected:
    void SetUp() override {
        m_window->babyPage()->surnameBox()->setText(QStringLiteral("张"));
        // Of the three records, only 张李明 is stored under 高分 and only 张三丰 has 金 in its element
        // string; the mode and element checks below rely on both.
        store({"张李明", "张", "高分", "zhāng lǐ míng ", "火-木-水", "7-7-8", "11-7-8", "15,18,15,5,26", 95});
        store({"张吕文", "张", "经典", "zhāng lǚ wén ", "火-火-水", "7-6-4", "11-7-4", "13,18,17,5,21", 90});
        store({"张三丰", "张", "经典", "zhāng sān fēng ", "火-金-水", "7-3-4", "11-3-18", "11,13,21,7,33", 88});
    }
    // A fatal ASSERT in a void helper returns only from the helper, so a failed store shows as a
    // failure but SetUp goes on.
    void store(const NameRecord& r) { ASSERT_TRUE(db().storeNameRecord(r)); }
    NameDatabase& db() { return *m_session->context().database; }
    // Finds a child by object name; it returns nullptr when no child of type W has that name.
    template <typename W = QWidget> W* in(QWidget* window, const char* name) {
        return window->findChild<W*>(QString::fromUtf8(name));
    }
    QPushButton* mainButton(const char* name) { return in<QPushButton>(m_window.get(), name); }
    // Pumps events until running() turns false, so a filter that runs on through the event loop
    // has finished before its list is read.
    template <typename W> static void RunToEnd(W* window) {
        ASSERT_TRUE(test::ProcessEventsUntil([window] { return !window->running(); }));
    }
    // Collects column 1 of every row; column 0 holds the row's running number, as the 1 and 3003
    // checks later show.
    static std::vector<std::string> Names(const ResultList& list) {
        std::vector<std::string> names;
        for (int i = 0; i < list.rowCount(); ++i) names.push_back(list.text(i, 1).toStdString());
        return names;
    }
    // Flushing deferred deletions after close lets a window that deletes itself be gone before the
    // next findChild, so that call finds the next window and not the old one.
    static void Close(QWidget* window) {
        window->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

TEST_F(FilterWindowsTest, EveryButtonOpensItsWindowAndTheModeIsFixedAtCreation) {
    // Each super filter button must open its own window; the window is closed before the next
    // button is clicked.
    for (const char* name : {"按钮高分模式超级筛选", "按钮经典超级筛选", "按钮明星模式超级筛选"}) {
        ASSERT_NE(mainButton(name), nullptr) << name;
        mainButton(name)->click();
        auto* window = m_window->findChild<SuperFilterWindow*>();
        ASSERT_NE(window, nullptr) << name;
        Close(window);
    }
    for (const char* name : {"按钮高分模式数理筛选", "按钮经典数理筛选"}) {
        ASSERT_NE(mainButton(name), nullptr) << name;
        mainButton(name)->click();
        auto* window = m_window->findChild<NumerologyFilterWindow*>();
        ASSERT_NE(window, nullptr) << name;
        Close(window);
    }
    mainButton("按钮查看各名字五行属性")->click();
    auto* attributes = m_window->findChild<AttributeWindow*>();
    // The attribute window has its own buttons that open both filter windows.
    attributes->superFilterButton()->click();
    attributes->numerologyFilterButton()->click();
    EXPECT_NE(m_window->findChild<SuperFilterWindow*>(), nullptr);
    EXPECT_NE(m_window->findChild<NumerologyFilterWindow*>(), nullptr);

    // The mode label and FilterMode follow the mode chosen when the window is made, not later.
    Close(m_window->findChild<SuperFilterWindow*>());
    auto* pages = m_window->findChild<GenerationPages*>();
    // The mode is chosen before the window opens; switching to Classic afterwards must not change
    // the window's mode.
    pages->selectMode(GenerationMode::HighScore);
    SuperFilterWindow* filter = FilterWindowsOf(*m_window)->openSuperFilter();
    EXPECT_EQ(in<QLabel>(filter, "当前模式")->text(), QStringLiteral("高分模式"));
    pages->selectMode(GenerationMode::Classic);
    in<QCheckBox>(filter, "选择框什么模式")->setChecked(true);
    filter->runFilter();
    RunToEnd(filter);
    // With the mode option ticked, only 张李明 passes, since it is the only record stored under 高分.
    EXPECT_EQ(Names(*filter->list()), std::vector<std::string>{"张李明"});
    Close(filter);
    // English names store nothing: the label keeps its design text, the mode stays 高分.
    pages->selectMode(GenerationMode::EnglishNames);
    filter = FilterWindowsOf(*m_window)->openSuperFilter();
    EXPECT_EQ(in<QLabel>(filter, "当前模式")->text(), QStringLiteral("经典模式"));
    in<QCheckBox>(filter, "选择框什么模式")->setChecked(true);
    filter->runFilter();
    RunToEnd(filter);
    EXPECT_EQ(Names(*filter->list()), std::vector<std::string>{"张李明"});
}

TEST_F(FilterWindowsTest, TheSuperFilterReadsItsPagesAndReactsAsItsControlsSay) {
    SuperFilterWindow* filter = FilterWindowsOf(*m_window)->openSuperFilter();
    // The minimum score defaults to 60, and the third maximum stroke box offers 80 choices.
    EXPECT_EQ(in<QComboBox>(filter, "最低分数")->currentText(), QStringLiteral("60"));
    EXPECT_EQ(in<QComboBox>(filter, "组合框筛选设置最大笔画数3")->count(), 80);

    // Element options: C clears A and disables its boxes.
    auto* a = in<QCheckBox>(filter, "第二个字五行限定");
    // Ticking A enables its element boxes, so the checks after C can show that C both cleared and
    // disabled them.
    a->click();
    EXPECT_TRUE(in<QCheckBox>(filter, "五行A金")->isEnabled());
    in<QCheckBox>(filter, "所有的字必须带五行（含姓）")->click();
    EXPECT_FALSE(a->isChecked());
    EXPECT_FALSE(in<QCheckBox>(filter, "五行A金")->isEnabled());
    EXPECT_FALSE(in<QCheckBox>(filter, "五行C金")->isChecked()) << "the super filter leaves C's boxes unticked";
    in<QCheckBox>(filter, "五行C金")->click();

    // A stroke option without a stroke kind says so and keeps its tick.
    in<QCheckBox>(filter, "名字总笔画数范围（含姓）")->click();
    // No stroke kind radio button has been chosen yet, so this message is expected.
    EXPECT_EQ(m_dialogs.messages.back().text, "请先选择简体笔画或康熙笔画");
    EXPECT_TRUE(in<QCheckBox>(filter, "名字总笔画数范围（含姓）")->isChecked());

    // Pinyin: the joined option clears the single ones; "找拼音" fills the box from the homophones.
    auto* second = in<QCheckBox>(filter, "第二个字拼音限定");
    second->click();
    EXPECT_TRUE(in<QLineEdit>(filter, "编辑框拼音1")->isEnabled());
    in<QCheckBox>(filter, "所有的字拼音限定（不含姓）")->click();
    EXPECT_FALSE(second->isChecked());
    EXPECT_FALSE(in<QLineEdit>(filter, "编辑框拼音1")->isEnabled());
    in<QLineEdit>(filter, "编辑框同音汉字3")->setText(QStringLiteral("丰"));
    in<QPushButton>(filter, "按钮找拼音3")->click();
    // The pinyin found keeps a trailing space, the same form as the stored pinyin such as "zhāng
    // sān fēng ".
    EXPECT_EQ(in<QLineEdit>(filter, "编辑框拼音3")->text(), QStringLiteral("fēng "));

    in<QPushButton>(filter, "确定")->click();
    RunToEnd(filter);
    // Only 张三丰 has 金 in all three characters and a pinyin containing fēng.
    EXPECT_EQ(Names(*filter->list()), std::vector<std::string>{"张三丰"}) << "金 everywhere, pinyin contains feng";

    // A minimum score that is no number is reported, and nothing is listed.
    in<QComboBox>(filter, "最低分数")->setCurrentText(QStringLiteral("六十"));
    in<QPushButton>(filter, "确定")->click();
    EXPECT_FALSE(filter->running());
    EXPECT_EQ(filter->list()->rowCount(), 0);
    EXPECT_NE(m_dialogs.messages.back().text.find("数字"), std::string::npos);
}

TEST_F(FilterWindowsTest, ARunCanBeStoppedRefusesASecondStartAndEndsWhenAListWindowCloses) {
    {
        // The 3000 extra records are written under the database lock in one transaction with a
        // single commit; with the three from SetUp this makes 3003.
        std::lock_guard guard(db().lock());
        SqliteTransaction transaction(db().connection());
        for (int i = 0; i < 3000; ++i)
            db().storeNameRecord({"张" + std::to_string(i), "张", "经典", "zhāng x ", "火-火", "7-1", "11-1",
                                  "12,12,2,2,12", 70});
        transaction.commit();
    }
    SuperFilterWindow* filter = FilterWindowsOf(*m_window)->openSuperFilter();
    QPushButton* ok = in<QPushButton>(filter, "确定");
    ok->click();
    // running() is already true right after the click, so the run goes on while events are
    // processed rather than finishing inside the click.
    EXPECT_TRUE(filter->running());
    EXPECT_FALSE(ok->isEnabled()) << "a second 确定 is refused while a run goes";
    // Letting some events through before 停止 means the run has started; a row count under 3003 then
    // proves that it stopped early.
    QApplication::processEvents();
    in<QPushButton>(filter, "停止")->click();
    EXPECT_FALSE(filter->running());
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_LT(filter->list()->rowCount(), 3003);

    ok->click();
    EXPECT_TRUE(filter->running());
    // Opening the attribute window and closing it again must end the filter run started just
    // before.
    mainButton("按钮查看各名字五行属性")->click();
    Close(m_window->findChild<AttributeWindow*>());
    QApplication::processEvents();
    EXPECT_FALSE(filter->running()) << "closing the attribute window stops the filter loop";

    ok->click();
    RunToEnd(filter);
    // A full run lists all 3003 names, numbered from 1 to 3003 in column 0.
    EXPECT_EQ(filter->list()->rowCount(), 3003);
    EXPECT_EQ(filter->list()->text(0, 0), QStringLiteral("1"));
    EXPECT_EQ(filter->list()->text(3002, 0), QStringLiteral("3003"));

    // Deleting the stored names empties the list without a closing message.
    const size_t shown = m_dialogs.messages.size();
    // The delete button asks one question, which is the only message expected, and then leaves
    // both the list and the stored 张 names empty.
    in<QPushButton>(filter, "删除数据库中已生成的所有名字")->click();
    EXPECT_EQ(m_dialogs.messages.size(), shown + 1) << "only the question";
    EXPECT_EQ(filter->list()->rowCount(), 0);
    EXPECT_TRUE(db().namesOfSurname("张").empty());
}

TEST_F(FilterWindowsTest, TheFilterListsTakeTheNameMenus) {
    SuperFilterWindow* filter = FilterWindowsOf(*m_window)->openSuperFilter();
    filter->runFilter();
    RunToEnd(filter);
    // Row 1 here is 张吕文, and the clipboard check proves that the main menu's Copy took it from the
    // filter window even with the high score page in front.
    filter->list()->setCurrentRow(1);
    m_window->ShowTab(MainWindow::kHighScorePage);
    NameActionsOf(*m_window)->run(NameMenu::Main, NameAction::Copy);
    EXPECT_EQ(m_dialogs.clipboard, "张吕文") << "the main menu acts on the open filter window's selection";
}

TEST_F(FilterWindowsTest, TheNumerologyFilterStartsFromTheDesignListsAndCounts) {
    NumerologyFilterWindow* filter = FilterWindowsOf(*m_window)->openNumerologyFilter();
    // The title carries the surname and its element, 火 here.
    EXPECT_EQ(filter->windowTitle(), QStringLiteral("数理筛选     （姓氏<张>属性为<火>）"));
    // The five boxes start from the design lists: every number for heaven, the 45 good numbers for
    // person and the 39 good triples for talents.
    EXPECT_EQ(filter->box(NumerologyFilterWindow::kHeaven)->text().toStdString(), AllNumbersList());
    EXPECT_EQ(filter->box(NumerologyFilterWindow::kPerson)->text().toStdString(), kGoodNumbers45);
    EXPECT_EQ(filter->box(NumerologyFilterWindow::kTalents)->text().toStdString(), kGoodTalents39);
    // The counter is zero-padded to four digits; after the run it reads 0003 although only 张三丰 is
    // listed, one for each stored name.
    EXPECT_EQ(filter->counter()->text(), QStringLiteral("0000"));

    in<QPushButton>(filter, "数理筛选")->click();
    RunToEnd(filter);
    EXPECT_EQ(Names(*filter->list()), std::vector<std::string>{"张三丰"});
    EXPECT_EQ(filter->counter()->text(), QStringLiteral("0003"));

    // Ticking C ticks all five of its boxes here.
    in<QCheckBox>(filter, "所有的字必须带五行（含姓）")->click();
    EXPECT_TRUE(in<QCheckBox>(filter, "五行C土")->isChecked());

    // Confirming the total's table unchanged writes the 47 numbers: 张李明's 总格 26 then passes.
    {
        // The table lives only inside this block and writes into the total box when confirmed, so
        // the box is read after the table is gone.
        NumberTableWindow table(db(), NumberTable::Grid, *filter->box(NumerologyFilterWindow::kTotal), filter);
        table.confirm();
    }
    EXPECT_EQ(filter->box(NumerologyFilterWindow::kTotal)->text().toStdString(), kGoodNumbers47);
    filter->runFilter();
    RunToEnd(filter);
    EXPECT_EQ(Names(*filter->list()), (std::vector<std::string>{"张李明", "张三丰"}));

    // Closing it stops the loops and brings the main window back.
    m_window->hide();
    // workerStop is cleared first, so the check after Close proves that closing the window set it.
    m_session->context().workerStop = false;
    Close(filter);
    EXPECT_TRUE(m_session->context().workerStop);
    EXPECT_TRUE(m_window->isVisible());
}

// A range whose ends are the wrong way round, or a grid list the filter cannot read, is refused with a
// message instead of listing nothing or leaving entries out without a word.
TEST_F(FilterWindowsTest, ReversedRangesAndUnreadableGridListsAreRefusedWithAMessage) {
    SuperFilterWindow* filter = FilterWindowsOf(*m_window)->openSuperFilter();
    in<QRadioButton>(filter, "简体笔画")->click();
    in<QCheckBox>(filter, "第二个字笔画数范围")->click();
    // A minimum of 12 with a maximum of 8 is a reversed range, which is refused with a message and
    // leaves the list empty.
    in<QComboBox>(filter, "组合框筛选设置最小笔画数1")->setCurrentText(QStringLiteral("12"));
    in<QComboBox>(filter, "组合框筛选设置最大笔画数1")->setCurrentText(QStringLiteral("8"));
    in<QPushButton>(filter, "确定")->click();
    EXPECT_FALSE(filter->running());
    EXPECT_EQ(filter->list()->rowCount(), 0);
    EXPECT_EQ(m_dialogs.messages.back().text, "最小值不能大于最大值");
    Close(filter);

    NumerologyFilterWindow* numerology = FilterWindowsOf(*m_window)->openNumerologyFilter();
    // Each bad box gets "abc,100,-5", and the expected message names only abc, the first entry it
    // cannot read.
    const std::vector<std::pair<NumerologyFilterWindow::Box, std::string>> bad = {
        {NumerologyFilterWindow::kPerson, "人格须为以逗号分隔的 1 到 81 之间的数字，不认识：abc"},
        {NumerologyFilterWindow::kTotal, "总格须为以逗号分隔的 1 到 81 之间的数字，不认识：abc"},
        {NumerologyFilterWindow::kTalents, "三才须为以逗号分隔的三才（如 木火土），不认识：abc"},
    };
    for (const auto& [box, message] : bad) {
        const QString kept = numerology->box(box)->text();
        numerology->box(box)->setText(QStringLiteral("abc,100,-5"));
        in<QPushButton>(numerology, "数理筛选")->click();
        EXPECT_FALSE(numerology->running());
        EXPECT_EQ(numerology->list()->rowCount(), 0);
        EXPECT_EQ(m_dialogs.messages.back().text, message);
        // The kept text is put back, so in each pass only one box is bad.
        numerology->box(box)->setText(kept);
    }
    // 5 is valid, so the message names 82, the entry above 81.
    numerology->box(NumerologyFilterWindow::kEarth)->setText(QStringLiteral("5,82"));
    in<QPushButton>(numerology, "数理筛选")->click();
    EXPECT_EQ(m_dialogs.messages.back().text, "地格须为以逗号分隔的 1 到 81 之间的数字，不认识：82");
    Close(numerology);
}

TEST_F(FilterWindowsTest, NumberTablesTickByGroupAndOverwriteTheirBox) {
    QLineEdit earth;
    // The box starts as "3,", yet the table ticks its own defaults rather than the box's list.
    earth.setText(QStringLiteral("3,"));
    NumberTableWindow table(db(), NumberTable::Grid, earth);
    EXPECT_EQ(table.objectName(), QStringLiteral("NumberTableWindow"));
    // There is one row per number from 1 to 81, so row 67 holds 68.
    ASSERT_EQ(table.list()->topLevelItemCount(), 81);
    EXPECT_EQ(table.list()->topLevelItem(0)->text(2), QStringLiteral("大吉"));
    EXPECT_EQ(table.list()->topLevelItem(2)->checkState(0), Qt::Checked) << "the default ticks, not the box's list";
    EXPECT_EQ(table.list()->topLevelItem(67)->checkState(0), Qt::Checked) << "68 is one of the 47";

    table.groupBox(LuckLevel::Great)->click(); // untick the 大吉 group, which here lacks 68
    EXPECT_EQ(table.list()->topLevelItem(0)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(table.list()->topLevelItem(67)->checkState(0), Qt::Checked);
    table.groupBox(LuckLevel::VeryBad)->click();
    table.confirm();
    // Confirming overwrites the box with the ticked numbers in ascending order, each followed by a
    // comma.
    EXPECT_EQ(earth.text(), QStringLiteral("2,6,7,8,17,26,27,29,30,34,38,49,51,58,68,71,72,75,77,"));

    table.show();
    table.resize(700, 500);
    QApplication::processEvents();
    // In a 700 by 500 window the list sits 5 px from the left and 32 px from the top and is 690 by
    // 440, leaving 5 px on the right and 28 px below.
    EXPECT_EQ(table.list()->geometry(), QRect(5, 32, 690, 440));

    QLineEdit heaven;
    NumberTableWindow heavenTable(db(), NumberTable::Heaven, heaven);
    EXPECT_EQ(heavenTable.objectName(), QStringLiteral("HeavenTableWindow"));
    heavenTable.groupBox(LuckLevel::Bad)->click();
    heavenTable.confirm();
    // The test expects 81 − 32 = 49 numbers once the Bad group is unticked in the heaven table.
    EXPECT_EQ(NumbersOfList(heaven.text().toStdString()).size(), 81u - 32u);
}

TEST_F(FilterWindowsTest, TheTalentTableTicksByVerdict) {
    QLineEdit talents;
    TalentTableWindow table(db(), talents);
    EXPECT_EQ(table.windowTitle(), QStringLiteral("三才筛选"));
    // 125 rows is 5 × 5 × 5, one for each triple of the five elements.
    ASSERT_EQ(table.list()->topLevelItemCount(), 125);
    table.groupBox("凶")->click();
    table.groupBox("凶")->click(); // unticking 凶 when its rows were not ticked changes nothing
    table.confirm();
    // After 凶 is ticked and unticked again, the confirmed list still equals the default 39 good
    // triples.
    EXPECT_EQ(TitlesOfList(talents.text().toStdString()), TitlesOfList(kGoodTalents39));
    // Ticking 凶 once more, when added to the rows already ticked, makes the confirmed list hold
    // all 125 triples.
    table.groupBox("凶")->click();
    table.confirm();
    EXPECT_EQ(TitlesOfList(talents.text().toStdString()).size(), 125u);
}
