#include "core/app/DataFolder.h"
#include "gui/app/Application.h"
#include "gui/app/BabyPage.h"
#include "gui/app/QtDialogs.h"
#include "gui/GuiTestSupport.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace seldora;
using namespace seldora::test;

TEST(Application, StandardDialogsSpeakChinese) {
    TestApplication();
    ASSERT_TRUE(gui::InstallQtTranslations()) << "qtbase_zh_CN.qm of the Qt translations package";
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QString::fromUtf8("确定"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8("取消"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QGuiApplication::applicationName())
        << "a display name would be appended to every window's title";
}

TEST(Application, ARefusedSaveShowsItsMessageWithAChineseButton) {
    WindowFixture f;
    gui::InstallQtTranslations();
    gui::QtDialogs dialogs(f.window.get());
    f.context.dialogs = &dialogs;
    QString shownText;
    QStringList buttons;
    // The box is modal: read it once it is up, then close it.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        shownText = box->text();
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        box->accept();
    });
    f.find<QLineEdit>("编辑框姓氏")->setText(QString::fromUtf8("😀"));
    f.find<QPushButton>("按钮保存设置")->click();
    EXPECT_EQ(shownText, QString::fromUtf8("姓氏只能填写汉字"));
    EXPECT_EQ(buttons, QStringList{QString::fromUtf8("确定")});
}
