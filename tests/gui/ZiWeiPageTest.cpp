#include "core/ziwei/ZiWeiRendering.h"
#include "gui/GuiTestSupport.h"
#include "gui/ziwei/ZiWeiChartView.h"
#include "gui/ziwei/ZiWeiPage.h"
#include "support/ZiWeiBirth.h"

#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace seldora;
using namespace seldora::test;

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

void Enter(const WindowFixture& f, const char* year, const char* month, const char* day, const char* hour) {
    const char* texts[4] = {year, month, day, hour};
    for (int i = 0; i < 4; ++i) {
        auto* box = f.find<QComboBox>(("组合框紫微斗数排盘" + std::to_string(i + 1)).c_str());
        ASSERT_NE(box, nullptr);
        box->setEditText(Q(texts[i]));
    }
}

gui::ZiWeiPage* PageOf(const WindowFixture& f) {
    auto* page = f.window->findChild<gui::ZiWeiPage*>();
    page->setMinuteSource([] { return 30; });
    return page;
}

} // namespace

// The grid lines up only when every wide character takes exactly two ASCII advances.
TEST(ZiWeiPage, GridFontGivesWideCharactersTwoAsciiAdvances) {
    TestApplication();
    const QFont font = gui::ZiWeiPage::GridFont();
    EXPECT_EQ(QFontInfo(font).family(), Q("Noto Sans Mono CJK SC"));
    const QFontMetrics whole(font);
    const QFontMetricsF metrics(font);
    const qreal ascii = metrics.horizontalAdvance(QLatin1Char('a'));
    ASSERT_GT(ascii, 0);
    EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char(' ')), ascii);
    EXPECT_EQ(whole.horizontalAdvance(QLatin1Char('a')), ascii);
    for (const char* wide : {"─", "│", "┌", "┬", "┐", "├", "┼", "┴", "┤", "└", "┘", "◆", "　", "紫", "廿"}) {
        EXPECT_EQ(whole.horizontalAdvance(Q(wide)), 2 * whole.horizontalAdvance(QLatin1Char('a'))) << wide;
        EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(Q(wide)), 2 * ascii) << wide;
    }
    // Whole lines: each of the 33 is as wide as 90 ASCII characters.
    const QString text = QString::fromStdString(RenderZiWeiChart(FinishedChart(ZiWeiBirth("2020-05-23 0", true))));
    for (const QString& line : text.split(Q("\r\n"), Qt::SkipEmptyParts))
        EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(line), 90 * ascii) << line.toStdString();
}

TEST(ZiWeiPage, ConfirmShowsTheChartOfThePagesInputs) {
    WindowFixture f;
    f.window->ShowTab(gui::MainWindow::kZiWeiPage);
    gui::ZiWeiPage* page = PageOf(f);
    ASSERT_TRUE(f.window->page(gui::MainWindow::kZiWeiPage)->isAncestorOf(page));
    auto* box = f.find<QTextEdit>("编辑框紫微斗数排盘");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(f.find<QComboBox>("组合框紫微斗数排盘1")->currentText(), Q("2016"));
    EXPECT_EQ(f.find<QComboBox>("组合框紫微斗数排盘1")->count(), 150);

    Enter(f, "1990", "5", "20", "12");
    f.find<QPushButton>("按钮确定")->click();
    const QStringList lines = box->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 34); // 33 lines and the empty text after the last line break
    EXPECT_TRUE(lines[30].endsWith(Q("小小 　命◆身 　临丁│")));
    EXPECT_TRUE(lines[12].contains(Q("1990-05-20 12:30")));
    EXPECT_EQ(box->font().family(), Q("Noto Sans Mono CJK SC"));

    // A woman's chart with the smallest details: no rings, no stages, 26 stars.
    f.find<QRadioButton>("单选框女命")->click();
    f.find<QRadioButton>("单选框命盘0")->click();
    f.find<QRadioButton>("单选框星曜0")->click();
    f.find<QPushButton>("按钮确定")->click();
    EXPECT_TRUE(box->toPlainText().contains(Q("阳女")));
    const auto& chart = page->chartView()->chart();
    ASSERT_TRUE(chart.has_value());
    EXPECT_TRUE(chart->isFemale);
    int stars = 0;
    for (const PalaceCell& cell : chart->cells) stars += static_cast<int>(cell.stars.size());
    EXPECT_EQ(stars, 26);
    EXPECT_TRUE(f.dialogs.messages.empty());
}

TEST(ZiWeiPage, RefusesADateThatCannotBeCharted) {
    WindowFixture f;
    PageOf(f);
    auto* box = f.find<QTextEdit>("编辑框紫微斗数排盘");
    Enter(f, "2016", "1", "1", "0");
    f.find<QPushButton>("按钮确定")->click();
    const QString shown = box->toPlainText();
    ASSERT_FALSE(shown.isEmpty());

    struct Case {
        const char *year, *month, *day, *hour, *message;
    };
    const Case cases[] = {
        {"2016", "4", "31", "0", "公历 2016 年 4 月没有 31 日，请重新选择日期。"},
        {"1901", "1", "5", "0", "公历 1901-01-05 超出了农历换算的范围，无法排盘。"},
        {"二〇一六", "1", "1", "0", "年份应为 1901 到 2050 之间的整数：二〇一六"},
        {"2016", "1", "1", "", "时辰应为 0 到 23 之间的整数：(空)"},
    };
    for (const Case& c : cases) {
        f.dialogs.messages.clear();
        Enter(f, c.year, c.month, c.day, c.hour);
        f.find<QPushButton>("按钮确定")->click();
        ASSERT_EQ(f.dialogs.messages.size(), 1u) << c.message;
        EXPECT_EQ(f.dialogs.messages[0].text, c.message);
        EXPECT_EQ(f.dialogs.messages[0].title, "紫微排盘");
        EXPECT_EQ(box->toPlainText(), shown); // the previous chart stays
    }
}

TEST(ZiWeiPage, DrawnChartSwitchesInAndPrintsToPdf) {
    WindowFixture f;
    f.window->resize(1280, 900);
    f.window->ShowTab(gui::MainWindow::kZiWeiPage);
    gui::ZiWeiPage* page = PageOf(f);
    auto* print = f.find<QPushButton>("按钮打印紫微盘");
    EXPECT_FALSE(print->isEnabled());
    Enter(f, "1990", "5", "20", "12");
    f.find<QPushButton>("按钮确定")->click();
    EXPECT_TRUE(print->isEnabled());
    const QString dir = QString::fromUtf8(SELDORA_BINARY_DIR);
    EXPECT_TRUE(f.window->grab().save(dir + Q("/ziwei-page-text.png")));

    f.find<QPushButton>("按钮图形盘")->click();
    EXPECT_TRUE(page->chartView()->isVisible());
    EXPECT_FALSE(page->textBox()->isVisible());
    EXPECT_TRUE(f.window->grab().save(dir + Q("/ziwei-page-drawing.png")));

    const QString pdf = dir + Q("/ziwei-chart.pdf");
    QFile::remove(pdf);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageOrientation(QPageLayout::Landscape);
    ASSERT_TRUE(page->chartView()->printTo(printer));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
    EXPECT_GT(file.size(), 10000);

    // Without a chart there is nothing to print.
    gui::ZiWeiChartView empty;
    EXPECT_FALSE(empty.printTo(printer));
}
