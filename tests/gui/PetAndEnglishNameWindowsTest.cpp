// The nickname and English-name windows, opened from the mode choice as a user opens them.
#include "core/text/Gbk.h"
#include "gui/app/BabyPage.h"
#include "gui/app/MainWindow.h"
#include "gui/generation/EnglishNameWindow.h"
#include "gui/generation/GenerationPages.h"
#include "gui/generation/NicknameWindow.h"
#include "GuiTestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace seldora;
using namespace seldora::gui;

namespace {

class PetAndEnglishNameWindowsTest : public test::SessionWindowTest {
protected:
    void SetUp() override {
        SessionWindowTest::SetUp();
        m_pages = m_window->findChild<GenerationPages*>();
        ASSERT_NE(m_pages, nullptr);
        m_window->babyPage()->surnameBox()->setText(QStringLiteral("张"));
        m_window->show();
    }

    template <typename W> W* Open(GenerationMode mode) {
        m_pages->selectMode(mode);
        m_pages->StartGeneration();
        return m_window->findChild<W*>();
    }
    template <typename W = QWidget> W* Child(QWidget* parent, const char* name) {
        return parent->findChild<W*>(QString::fromUtf8(name));
    }

    GenerationPages* m_pages = nullptr;
};

} // namespace

TEST_F(PetAndEnglishNameWindowsTest, NicknameWindowHidesTheMainWindowAndRefusesToCloseWhileGenerating) {
    m_session->context().workerStop = false;
    QPointer<NicknameWindow> window = Open<NicknameWindow>(GenerationMode::Nicknames);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_TRUE(m_session->context().workerStop) << "opening the window ends other windows' loops";

    window->selectPattern(NicknamePattern::Double);
    window->setSeed(3);
    window->generate();
    ASSERT_TRUE(window->generating());
    EXPECT_FALSE(Child<QPushButton>(window, "按钮生成小名")->isEnabled());
    EXPECT_FALSE(window->close()) << "no close while generating";
    EXPECT_TRUE(window);

    QElapsedTimer timer;
    timer.start();
    while (window->generating() && timer.elapsed() < 20000) QApplication::processEvents();
    ASSERT_FALSE(window->generating());
    EXPECT_TRUE(m_session->context().workerStop);
    auto* list = Child<QTreeWidget>(window, "NicknameList");
    ASSERT_EQ(list->topLevelItemCount(), 300);
    bool numbersInOrder = true;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = list->topLevelItem(row);
        numbersInOrder = numbersInOrder && item->text(0).toInt() == row + 1;
        const QString name = item->text(1);
        EXPECT_EQ(name.size(), 2);
        EXPECT_EQ(name[0], name[1]);
        if (row > 0) {
            EXPECT_LE(ToGbk(list->topLevelItem(row - 1)->text(6).toStdString()), ToGbk(item->text(6).toStdString()));
        }
    }
    EXPECT_FALSE(numbersInOrder) << "sorted by verdict, the row numbers no longer run in order";

    QTreeWidgetItem* first = list->topLevelItem(0);
    emit list->itemDoubleClicked(first, 0);
    EXPECT_EQ(m_dialogs.clipboard, QStringList({first->text(1), first->text(2), first->text(5), first->text(6)})
                                       .join(QStringLiteral("  "))
                                       .toStdString());

    EXPECT_TRUE(window->close());
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    EXPECT_TRUE(m_window->isVisible());
}

TEST_F(PetAndEnglishNameWindowsTest, OwnPetNameJudgesTheDesignTextFirstThenWhatTheUserTypes) {
    auto* window = Open<NicknameWindow>(GenerationMode::Nicknames);
    ASSERT_NE(window, nullptr);
    auto* box = Child<QLineEdit>(window, "编辑框1");
    auto* list = Child<QTreeWidget>(window, "NicknameList");
    EXPECT_FALSE(box->isVisibleTo(window));

    window->judgeOwn();
    EXPECT_TRUE(box->isVisibleTo(window));
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("在这里输入小名"));
    EXPECT_TRUE(list->topLevelItem(0)->text(4).isEmpty()) << "seven characters: only three columns";

    test::SendMouse(box, QEvent::MouseButtonRelease);
    EXPECT_TRUE(box->text().isEmpty()) << "a click into the box empties it";
    box->setText(QStringLiteral("小可爱"));
    window->judgeOwn();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_TRUE(list->topLevelItem(0)->text(4).contains(QRegularExpression(QStringLiteral("^\\d+\\+\\d+\\+\\d+=\\d+$"))))
        << list->topLevelItem(0)->text(4).toStdString();
    EXPECT_FALSE(list->topLevelItem(0)->text(6).isEmpty());

    box->clear();
    window->judgeOwn();
    EXPECT_EQ(list->topLevelItemCount(), 0) << "an empty box empties the list and judges nothing";
    window->close();
}

TEST_F(PetAndEnglishNameWindowsTest, EnglishNameWindowListsTheNamesOfTheGivenNamesLetter) {
    auto* window = Open<EnglishNameWindow>(GenerationMode::EnglishNames);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(m_window->isVisible());
    auto* surname = Child<QLineEdit>(window, "编辑框取英文名姓");
    auto* given = Child<QLineEdit>(window, "编辑框取英文名名");
    auto* list = Child<QListWidget>(window, "EnglishNameList");
    EXPECT_EQ(surname->text(), QStringLiteral("张")) << "the surname comes from the baby page";

    surname->clear();
    given->setText(QStringLiteral("美丽"));
    window->generate();
    EXPECT_EQ(m_dialogs.texts().back(), "请输入姓氏");
    surname->setText(QStringLiteral("张"));
    given->clear();
    window->generate();
    EXPECT_EQ(m_dialogs.texts().back(), "请输入名字");

    given->setText(QStringLiteral("美丽"));
    const size_t messages = m_dialogs.messages.size();
    window->generate();
    EXPECT_EQ(list->count(), 0) << "no gender chosen: nothing, and no message";
    EXPECT_EQ(m_dialogs.messages.size(), messages);

    Child<QRadioButton>(window, "单选框英文名女")->setChecked(true);
    for (int press = 0; press < 2; ++press) {
        window->generate();
        ASSERT_EQ(list->count(), 43);
        EXPECT_TRUE(list->item(0)->text().startsWith(QStringLiteral("Mabel，")));
        EXPECT_TRUE(list->item(42)->text().startsWith(QStringLiteral("Myrna，")));
    }
    EXPECT_EQ(Open<EnglishNameWindow>(GenerationMode::EnglishNames), window) << "one window at a time";
    window->close();
}
