// Ticking favourites and seeing them side by side in the favourites window.
#include "GuiTestSupport.h"
#include "core/lists/NameComparison.h"
#include "gui/app/BabyPage.h"
#include "gui/app/MainWindow.h"
#include "gui/app/Session.h"
#include "gui/chars/LocalPageBrowser.h"
#include "gui/lists/FavouritesService.h"
#include "gui/lists/FavouritesWindow.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace seldora;
using namespace seldora::gui;

namespace {

class FavouritesComparisonTest : public test::SessionWindowTest {};

} // namespace

TEST_F(FavouritesComparisonTest, TwoToFourTickedNamesSideBySide) {
    // The surname is set both in the baby page box and in the session context.
    m_window->babyPage()->surnameBox()->setText(QStringLiteral("李"));
    m_session->context().currentSurname = "李";
    // The favourable element set here is what the comparison page must later show as "喜用神 金".
    m_session->context().favourableText = "金";
    FavouritesService* favourites = FavouritesOf(*m_window);
    // Each of the five adds must succeed, giving exactly five rows in the order added, which the
    // row indexes below depend on.
    for (const char* name : {"李明华", "李丽英", "李子涵", "李思远", "李嘉琪"})
        ASSERT_TRUE(favourites->add(QString::fromUtf8(name), false)) << name;
    favourites->showWindow();
    FavouritesWindow* window = favourites->window();
    ASSERT_NE(window, nullptr);
    QAbstractItemModel* list = window->list()->model();
    ASSERT_EQ(list->rowCount(), 5);
    // The lambda first unticks every row, so each call leaves exactly the given rows ticked,
    // whatever an earlier call ticked.
    auto tick = [&](std::initializer_list<int> rows) {
        for (int i = 0; i < list->rowCount(); ++i)
            list->setData(list->index(i, 0), Qt::Unchecked, Qt::CheckStateRole);
        for (int row : rows)
            list->setData(list->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    };
    QPushButton* compare = window->findChild<QPushButton*>(QStringLiteral("比较所选名字"));
    ASSERT_NE(compare, nullptr);

    // Zero, one and five ticked rows all fall outside two to four, so each click must give the
    // count message and no comparison heading in the browser.
    for (auto rows : {std::initializer_list<int>{}, {2}, {0, 1, 2, 3, 4}}) {
        tick(rows);
        compare->click();
        EXPECT_EQ(m_dialogs.messages.back().text, kCompareCountMessage) << rows.size();
        EXPECT_FALSE(window->browser()->toPlainText().contains(QStringLiteral("名字比较")));
    }

    tick({0, 2, 4});
    EXPECT_EQ(window->tickedNames(), (std::vector<std::string>{"李明华", "李子涵", "李嘉琪"}));
    // The message count is taken before the click, so a comparison that can go ahead must add no
    // message at all.
    const size_t messages = m_dialogs.messages.size();
    compare->click();
    EXPECT_EQ(m_dialogs.messages.size(), messages) << "no message when the names can be compared";
    const QString page = window->browser()->toPlainText();
    EXPECT_TRUE(page.contains(QStringLiteral("名字比较")));
    // indexOf gives -1 for a missing name, so a >= 0 with a < b < c proves that all three appear,
    // in list order.
    const int a = page.indexOf(QStringLiteral("李明华")), b = page.indexOf(QStringLiteral("李子涵")),
              c = page.indexOf(QStringLiteral("李嘉琪"));
    EXPECT_TRUE(a >= 0 && a < b && b < c) << "in list order";
    EXPECT_FALSE(page.contains(QStringLiteral("李丽英")));
    for (const char* row : {"评分", "天格", "三才", "喜用神 金", "声调", "3-2-2 仄平平", "康熙笔画", "字义"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(row))) << row;

    // The window is sized and shown before grab so the saved picture has a fixed size; save
    // returns false if the file cannot be written.
    window->resize(1100, 720);
    window->show();
    EXPECT_TRUE(window->grab().save(QString::fromUtf8(SELDORA_BINARY_DIR) +
                                    QStringLiteral("/favourites-comparison.png")));

    // Selecting one favourite shows its own frozen report again.
    window->list()->setCurrentIndex(list->index(1, 0));
    EXPECT_TRUE(window->browser()->toPlainText().contains(QStringLiteral("姓名五格评分")));
}
