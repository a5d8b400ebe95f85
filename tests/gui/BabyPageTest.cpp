#include "core/app/ProfileSave.h"
#include "core/app/SettingsFile.h"
#include "gui/app/BabyPage.h"
#include "gui/app/BabyPageController.h"
#include "gui/GuiTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace seldora;
using namespace seldora::test;

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

void Pick(const WindowFixture& f, const char* combo, const char* text) {
    auto* box = f.find<QComboBox>(combo);
    ASSERT_NE(box, nullptr) << combo;
    const int index = box->findText(Q(text));
    ASSERT_GE(index, 0) << combo << " has no item " << text;
    box->setCurrentIndex(index);
}

// Ticked and locked state of the five element boxes as "金木水火土" marks: T ticked, L ticked and locked,
// l locked only, . neither.
std::string ElementMarks(const WindowFixture& f) {
    std::string marks;
    for (int i = 0; i < 5; ++i) {
        auto* box = f.find<QCheckBox>(("选择框" + std::to_string(3 + i)).c_str());
        const bool locked = !box->isEnabled();
        marks += box->isChecked() ? (locked ? 'L' : 'T') : (locked ? 'l' : '.');
    }
    return marks;
}

void ClickSave(const WindowFixture& f) { f.find<QPushButton>("按钮保存设置")->click(); }

} // namespace

// The pages that show the surname and birth date elsewhere are built by other parts of the program; the
// save copies into whatever of them exists.
TEST(BabyPage, SaveWritesTheSettingsAndPropagatesToTheOtherPages) {
    WindowFixture f;
    auto* page2Surname = new QLineEdit(f.window->page(2));
    page2Surname->setObjectName(Q("编辑框生辰八字姓"));
    auto* page2Year = new QComboBox(f.window->page(2));
    page2Year->setObjectName(Q("组合框生辰八字年"));
    page2Year->addItems({Q("2014"), Q("2020")});
    auto* page3Month = new QComboBox(f.window->page(3));
    page3Month->setObjectName(Q("组合框名字评分月"));
    page3Month->addItems({Q("01"), Q("05")});
    auto* page11Surname = new QLineEdit(f.window->page(11));
    page11Surname->setObjectName(Q("编辑框名字评分姓"));

    int surnameSignals = 0, savedSignals = 0;
    QString signalledSurname;
    QObject::connect(f.window.get(), &gui::MainWindow::surnameChanged, [&](const QString& s) {
        ++surnameSignals;
        signalledSurname = s;
    });
    QObject::connect(f.window.get(), &gui::MainWindow::profileSaved, [&] { ++savedSignals; });

    f.window->ShowTab(1);
    // A trailing space keeps the surname reaction's lock; the save trims it without clearing the user's tick.
    f.find<QLineEdit>("编辑框姓氏")->setText(Q("张 "));
    Pick(f, "组合框设置名字个数", "二字");
    f.find<QRadioButton>("单选框女")->setChecked(true);
    Pick(f, "组合框年1", "2020");
    Pick(f, "组合框月1", "05");
    Pick(f, "组合框日1", "17");
    Pick(f, "组合框时1", "00");
    Pick(f, "组合框分1", "30");
    f.find<QCheckBox>("选择框4")->setChecked(true); // 木, beside the surname's locked 火
    EXPECT_EQ(ElementMarks(f), ".T.L.");
    ClickSave(f);

    EXPECT_EQ(f.dialogs.texts(), std::vector<std::string>{kSlowGenerationNotice});
    const auto stored = ReadStoredProfile(f.context.dataDir / kSettingsFileName);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->surname, "张");
    EXPECT_EQ(stored->nameLength, "二字");
    EXPECT_EQ(stored->gender, "女");
    EXPECT_EQ(stored->year + stored->month + stored->day + stored->hour + stored->minute, "202005170030");
    EXPECT_EQ(stored->elements, (std::array<std::string, 5>{"否", "是", "否", "是", "否"}));
    EXPECT_EQ(f.find<QLineEdit>("编辑框姓氏")->text(), Q("张"));
    EXPECT_EQ(ElementMarks(f), ".T.L.");

    EXPECT_EQ(f.window->currentTab(), 0);
    EXPECT_EQ(f.window->statusMessage(), Q(gui::kProfileSavedStatus));
    EXPECT_EQ(surnameSignals, 1);
    EXPECT_EQ(signalledSurname, Q("张"));
    EXPECT_EQ(savedSignals, 1);
    EXPECT_EQ(f.context.currentSurname, "张");
    EXPECT_EQ(f.context.favourableText, "水");
    EXPECT_TRUE(std::filesystem::exists(f.root / "seldora" / "112.ico"));
    EXPECT_EQ(page2Surname->text(), Q("张"));
    EXPECT_EQ(page11Surname->text(), Q("张"));
    EXPECT_EQ(page2Year->currentText(), Q("2020"));
    EXPECT_EQ(page3Month->currentText(), Q("05"));

    // The same surname again keeps the result lists.
    f.window->ShowTab(1);
    ClickSave(f);
    EXPECT_EQ(surnameSignals, 1);
    EXPECT_EQ(savedSignals, 2);
}

TEST(BabyPage, RefusedSaveShowsItsMessageFocusesTheControlAndWritesNothing) {
    struct Case {
        const char* surname;
        std::function<void(WindowFixture&)> edit;
        const char* message;
        const char* focus; // nullptr: the focus stays where it was
    };
    const std::vector<Case> cases = {
        {"", nullptr, "请输入姓氏", "编辑框姓氏"},
        {"欧阳明", nullptr, "姓氏不能超过3个字", "编辑框姓氏"},
        {"张",
         [](WindowFixture& f) {
             f.find<QCheckBox>("选择框自定义名字")->click();
             f.find<QLineEdit>("编辑框限定字")->setText(Q("玉兰"));
         },
         "勾选自定义某字时，请输入一个汉字", "编辑框限定字"},
        {"欧阳", [](WindowFixture& f) { Pick(f, "组合框设置名字个数", "二字"); }, "复姓不可选择总长为两个字的名字",
         "组合框设置名字个数"},
        {"张",
         [](WindowFixture& f) {
             Pick(f, "组合框设置名字个数", "二字");
             f.find<QCheckBox>("选择框自定义名字")->click();
             Pick(f, "组合框名字限定字位数", "3");
         },
         "名字总长为二字时，不可自定义第3或第4个字", "组合框名字限定字位数"},
        {"张",
         [](WindowFixture& f) {
             for (const char* box : {"选择框3", "选择框4", "选择框5"}) f.find<QCheckBox>(box)->setChecked(true);
         },
         "可包含五行个数超过名字总个数，请重新选择！", nullptr},
        {"😀", nullptr, "姓氏只能填写汉字", "编辑框姓氏"},
        {"a张a", nullptr, "姓氏只能填写汉字", "编辑框姓氏"},
        {"张",
         [](WindowFixture& f) {
             Pick(f, "组合框月1", "02");
             Pick(f, "组合框日1", "30");
         },
         "出生日期不存在：2014年02月30日，请重新选择", "组合框日1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        WindowFixture f;
        f.window->ShowTab(1);
        f.find<QLineEdit>("编辑框姓氏")->setText(Q(c.surname));
        if (c.edit) c.edit(f);
        f.find<QPushButton>("按钮保存设置")->setFocus();
        ClickSave(f);

        ASSERT_FALSE(f.dialogs.messages.empty());
        EXPECT_EQ(f.dialogs.messages.back().text, c.message);
        const QWidget* focused = f.window->focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->objectName(), Q(c.focus ? c.focus : "按钮保存设置"));
        EXPECT_FALSE(std::filesystem::exists(f.context.dataDir / kSettingsFileName));
        EXPECT_EQ(f.window->currentTab(), 1);
        EXPECT_TRUE(f.window->statusMessage().isEmpty());
    }
}

TEST(BabyPage, ElementBoxesFollowTheSurnameAndTheFavourableMatch) {
    WindowFixture f;
    auto* surname = f.find<QLineEdit>("编辑框姓氏");
    const std::vector<std::pair<const char*, const char*>> steps = {
        {"金", "L...."}, {"张", "...L."}, {"欧阳", "....L"}, {"", "....."}, {"李", ".L..."},
    };
    for (const auto& [text, marks] : steps) {
        surname->setText(Q(text));
        EXPECT_EQ(ElementMarks(f), marks) << text;
    }

    // Ticked, the match follows the favourable text and keeps the surname's box; unticked, it clears the rest.
    surname->setText(Q("张"));
    f.context.favourableText = "金水";
    f.find<QCheckBox>("选择框4")->setChecked(true);
    auto* match = f.find<QCheckBox>("选择框2");
    match->click();
    EXPECT_EQ(ElementMarks(f), "T.TL.");
    match->click();
    EXPECT_EQ(ElementMarks(f), "...L.");
}

TEST(BabyPage, FixedCharacterSwitchAndHiddenGroups) {
    WindowFixture f;
    auto* fixed = f.find<QCheckBox>("选择框自定义名字");
    auto* position = f.find<QComboBox>("组合框名字限定字位数");
    auto* character = f.find<QLineEdit>("编辑框限定字");
    EXPECT_EQ(character->text(), Q("玉"));
    EXPECT_FALSE(position->isEnabled() || character->isEnabled());
    fixed->click();
    EXPECT_TRUE(position->isEnabled() && character->isEnabled());
    fixed->click();
    EXPECT_FALSE(position->isEnabled() || character->isEnabled());

    struct Case {
        const char* key;
        bool elements, rule23;
    };
    for (const Case& c : std::vector<Case>{{"8", true, false}, {"９", false, true}, {"89", true, true}, {"7", false, false}}) {
        f.window->ShowTab(1);
        auto* group23 = f.find<QGroupBox>("分组框23");
        auto* group24 = f.find<QGroupBox>("分组框24");
        group23->hide();
        group24->hide();
        f.find<QLineEdit>("编辑框3")->setText(Q(c.key));
        SendMouse(f.find<QLabel>("标签1"), QEvent::MouseButtonPress);
        EXPECT_EQ(group23->isVisible(), c.elements) << c.key;
        EXPECT_EQ(group24->isVisible(), c.rule23) << c.key;
    }
}

TEST(BabyPage, AFullWidthSpaceMakesNoCompoundSurnameAndTheGroupsHaveTheirCaptions) {
    WindowFixture f;
    f.find<QLineEdit>("编辑框姓氏")->setText(QString::fromUtf8("\u3000张"));
    EXPECT_EQ(ElementMarks(f), "...L.") << "the element of 张 alone";
    ClickSave(f);
    EXPECT_EQ(ReadStoredProfile(f.context.dataDir / kSettingsFileName)->surname, "张");
    EXPECT_EQ(f.find<QGroupBox>("分组框24")->title(), Q("23时处理："));
    EXPECT_EQ(f.find<QGroupBox>("分组框23")->title(), Q("包含五行："));
}

TEST(BabyPage, UsesTheWidthOfAWideWindow) {
    WindowFixture f;
    f.window->resize(1400, 720);
    f.window->ShowTab(1);
    QApplication::processEvents();
    const QWidget* page = f.window->babyPage();
    const QWidget* group = f.find<QGroupBox>("分组框23");
    // The option groups stand beside the form, in the right half of the page.
    EXPECT_GT(group->mapTo(page, QPoint(0, 0)).x(), page->width() / 3);
    EXPECT_GT(group->mapTo(page, QPoint(group->width(), 0)).x(), page->width() * 3 / 4);
}
