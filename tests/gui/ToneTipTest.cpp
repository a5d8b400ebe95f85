// Resting the mouse on a name in a list shows where the name comes from and its tones.
#include "GuiTestSupport.h"
#include "gui/app/MainWindow.h"
#include "gui/app/Session.h"
#include "gui/generation/GenerationPages.h"
#include "gui/lists/NameActions.h"

#include <QHelpEvent>
#include <QListWidget>
#include <QToolTip>
#include <gtest/gtest.h>

using namespace seldora;
using namespace seldora::gui;

namespace {

class ToneTipTest : public test::SessionWindowTest {};

NameRecord Named(const char* name, const char* surname) {
    return NameRecord{name, surname, "高分", "", "", "", "", "", 90};
}

} // namespace

TEST_F(ToneTipTest, EveryRegisteredListShowsTheTonesOfTheNameUnderTheMouse) {
    auto* pages = m_window->findChild<GenerationPages*>();
    NameActions* actions = NameActionsOf(*m_window);
    ASSERT_NE(actions, nullptr);
    m_session->context().currentSurname = "李";
    ResultList* list = pages->highScoreList();
    list->appendRecords({Named("李明华", "李"), Named("欧阳明", "欧阳"), Named("李a", "李")});
    EXPECT_EQ(actions->toneTip(list, 0), QStringLiteral("声调 3-2-2 仄平平"));
    // A name that does not start with the current surname is read with the surname it starts with.
    EXPECT_EQ(actions->toneTip(list, 1), QStringLiteral("声调 1-2-2 平平平"));
    EXPECT_EQ(actions->toneTip(list, 2), QString()) << "no tones for a character without a reading";
    EXPECT_EQ(actions->toneTip(list, 7), QString());

    pages->classicList()->addItem(QStringLiteral("李丽丽"));
    EXPECT_EQ(actions->toneTip(pages->classicList(), 0), QStringLiteral("声调 3-4-4 仄仄仄"));

    // The tooltip event itself, on the row's place in the viewport.
    m_window->resize(1000, 700);
    m_window->ShowTab(MainWindow::kHighScorePage);
    m_window->show();
    const QPoint at = list->visualRect(list->model()->index(0, 1)).center();
    QHelpEvent event(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &event);
    // The classical verses of the name come first, the tones last.
    EXPECT_EQ(QToolTip::text(), actions->rowTip(list, 0));
    EXPECT_TRUE(QToolTip::text().startsWith(QStringLiteral("出处：“"))) << QToolTip::text().toStdString();
    EXPECT_TRUE(QToolTip::text().endsWith(QStringLiteral("\n声调 3-2-2 仄平平")));
}
