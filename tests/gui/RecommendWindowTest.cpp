// "为我推荐" on page 0: the 100 best recommended names of the profile with their reasons, the 推荐 column
// every name list has, sortable, and a recommended name added to the favourites.
#include "GuiTestSupport.h"
#include "core/generation/Recommendation.h"
#include "gui/app/MainWindow.h"
#include "gui/app/Session.h"
#include "gui/generation/ResultList.h"
#include "gui/lists/NameRowModel.h"
#include "gui/lists/RecommendWindow.h"
#include "support/FakeDialogs.h"

#include <QHeaderView>
#include <QLayout>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>

using namespace seldora;
using namespace seldora::gui;

namespace {

class RecommendWindowTest : public test::SessionWindowTest {
protected:
    void SetUp() override {
        m_session->context().currentSurname.clear();
        m_session->context().currentProfile = [this] { return m_profile; };
        m_session->context().favourableText = "金";
        m_profile.surname = "李";
        m_profile.nameLength = "三字";
        m_profile.boy = false;
    }

    RecommendWindow* Open() {
        auto* button = m_window->findChild<QPushButton*>(QStringLiteral("按钮为我推荐"));
        EXPECT_NE(button, nullptr);
        if (!button) return nullptr;
        EXPECT_EQ(button->text(), QStringLiteral("为我推荐"));
        EXPECT_TRUE(m_window->pageLayout(MainWindow::kModePage)->parentWidget()->isAncestorOf(button)) << "on page 0";
        button->click();
        return Ranked(m_window->findChild<RecommendWindow*>());
    }

    // The ranking runs on a worker: waits for its list.
    static RecommendWindow* Ranked(RecommendWindow* window) {
        if (window) EXPECT_TRUE(test::ProcessEventsUntil([window] { return !window->ranking(); }, 30000));
        return window;
    }

    BabyProfile m_profile;
};

} // namespace

TEST_F(RecommendWindowTest, ListsTheHundredBestWithTheirReasons) {
    RecommendWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    ResultList* list = window->list();
    ASSERT_EQ(list->rowCount(), 100);
    ASSERT_EQ(list->model()->columnCount(), NameRowModel::kColumns);
    EXPECT_EQ(list->model()->headerData(NameRowModel::kRecommendColumn, Qt::Horizontal).toString(),
              QStringLiteral("推荐"));
    int previous = 100;
    for (int row = 0; row < list->rowCount(); ++row) {
        const NameRecord record = list->recordAt(row);
        EXPECT_EQ(record.name.rfind("李", 0), 0u);
        EXPECT_GE(record.score, 90);
        const QString value = list->text(row, NameRowModel::kRecommendColumn);
        ASSERT_FALSE(value.isEmpty()) << record.name;
        EXPECT_LE(value.toInt(), previous) << "best first";
        previous = value.toInt();
        // The name's tooltip gives the reasons, part by part; the column's own tooltip says the same.
        const QString tip = list->toolTip(row, 1);
        EXPECT_TRUE(tip.startsWith(QStringLiteral("推荐度 ") + value + QStringLiteral("\n五格评分"))) << tip.toStdString();
        EXPECT_EQ(tip.count(QLatin1Char('\n')), 6);
        EXPECT_EQ(list->toolTip(row, NameRowModel::kRecommendColumn), tip);
    }
    // A chart that favours another element ranks again, with the new element in the reasons.
    m_session->context().favourableText = "水";
    m_window->findChild<QPushButton*>(QStringLiteral("按钮为我推荐"))->click();
    EXPECT_TRUE(window->ranking()) << "the window's thread does not wait for the ranking";
    Ranked(window);
    EXPECT_EQ(m_window->findChildren<RecommendWindow*>().size(), 1u) << "one window, refreshed";
    EXPECT_NE(list->toolTip(0, 1).indexOf(QStringLiteral("喜用神水")), -1) << list->toolTip(0, 1).toStdString();

    // A row goes to the favourites like a row of any list.
    list->setCurrentRow(3);
    window->addButton()->click();
    EXPECT_EQ(m_dialogs.messages.back().text, "名字  " + list->recordAt(3).name + "  加入成功！");

    window->resize(1000, 600);
    window->grab().save(
        QString::fromStdString((std::filesystem::temp_directory_path() / "seldora-recommend.png").string()));
}

TEST_F(RecommendWindowTest, TheRecommendColumnSortsAndLeavesRejectedNamesEmpty) {
    m_session->context().currentSurname = "杨";
    ResultList list(QStringLiteral("列表"), QStringLiteral("五格"));
    list.appendRecords({NameRecord{"杨伟", "杨", "经典", "", "", "", "", "", 90},
                        NameRecord{"杨星辰", "杨", "经典", "", "", "", "", "", 90},
                        NameRecord{"杨雅琪", "杨", "经典", "", "", "", "", "", 90}});
    EXPECT_EQ(list.text(0, NameRowModel::kRecommendColumn), QString()) << "the guard rejects 杨伟 (阳痿)";
    EXPECT_NE(list.toolTip(0, NameRowModel::kRecommendColumn).indexOf(QStringLiteral("阳痿")), -1);
    list.header()->setSortIndicator(NameRowModel::kRecommendColumn, Qt::DescendingOrder);
    EXPECT_EQ(list.recordAt(2).name, "杨伟") << "no recommendation sorts below every one";
    EXPECT_GE(list.text(0, NameRowModel::kRecommendColumn).toInt(), list.text(1, NameRowModel::kRecommendColumn).toInt());
    list.header()->setSortIndicator(NameRowModel::kRecommendColumn, Qt::AscendingOrder);
    EXPECT_EQ(list.recordAt(0).name, "杨伟");
}

TEST_F(RecommendWindowTest, AProfileWithoutNamesIsTold) {
    m_profile.nameLength = "四字";
    RecommendWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->list()->rowCount(), 0);
    EXPECT_NE(m_dialogs.messages.back().text.find("四字名不限定某个字时"), std::string::npos) << m_dialogs.messages.back().text;
}
