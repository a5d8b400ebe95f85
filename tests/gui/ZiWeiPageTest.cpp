#include "core/ziwei/ZiWeiRendering.h"
#include "gui/GuiTestSupport.h"
#include "gui/ziwei/ZiWeiChartView.h"
#include "gui/ziwei/ZiWeiPage.h"
#include "support/ZiWeiBirth.h"

#include "core/app/DataFolder.h"
#include "core/app/SettingsFile.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QImage>
#include <QKeyEvent>
#include <QWheelEvent>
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

BabyProfile Birth(const char* year, const char* month, const char* day, const char* hour, const char* minute) {
    BabyProfile p;
    p.year = year;
    p.month = month;
    p.day = day;
    p.hour = hour;
    p.minute = minute;
    return p;
}

void SaveProfile(const WindowFixture& f, const BabyProfile& profile) {
    std::filesystem::create_directories(f.context.dataDir);
    ASSERT_TRUE(WriteProfile(f.context.dataDir / kSettingsFileName, profile));
}

void Enter(const WindowFixture& f, const char* year, const char* month, const char* day, const char* hour,
           const char* minute = "30") {
    const char* texts[5] = {year, month, day, hour, minute};
    for (int i = 0; i < 5; ++i) {
        auto* box = f.find<QComboBox>(("组合框紫微斗数排盘" + std::to_string(i + 1)).c_str());
        ASSERT_NE(box, nullptr);
        box->setEditText(Q(texts[i]));
    }
}

gui::ZiWeiPage* PageOf(const WindowFixture& f) { return f.window->findChild<gui::ZiWeiPage*>(); }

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
    EXPECT_EQ(f.find<QComboBox>("组合框紫微斗数排盘1")->count(), 200) << "1901 to 2100, like the calendar";
    EXPECT_EQ(f.find<QComboBox>("组合框紫微斗数排盘5")->count(), 60) << "the minute box";

    Enter(f, "1990", "5", "20", "12");
    f.find<QPushButton>("按钮确定")->click();
    const QStringList lines = box->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 34); // 33 lines and the empty text after the last line break
    EXPECT_TRUE(lines[30].endsWith(Q("小小 　命◆身 　临丁│")));
    // May 1990 kept summer time: the chart is read an hour earlier, in standard time, and the page says so.
    EXPECT_TRUE(lines[12].contains(Q("1990-05-20 11:30")));
    EXPECT_TRUE(page->timeCaption()->text().contains(Q("夏令时"))) << page->timeCaption()->text().toStdString();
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
        const char* minute = "30";
    };
    const Case cases[] = {
        {"2016", "4", "31", "0", "公历 2016 年 4 月没有 31 日，请重新选择日期。"},
        {"1901", "1", "5", "0", "公历 1901-01-05 超出了农历换算的范围，无法排盘。"},
        {"二〇一六", "1", "1", "0", "年份应为 1901 到 2100 之间的整数：二〇一六"},
        {"2101", "1", "1", "0", "年份应为 1901 到 2100 之间的整数：2101"},
        {"2016", "1", "1", "", "时辰应为 0 到 23 之间的整数：(空)"},
        {"2016", "1", "1", "0", "分钟应为 0 到 59 之间的整数：60", "60"},
        {"2016", "1", "1", "0", "分钟应为 0 到 59 之间的整数：(空)", ""},
    };
    for (const Case& c : cases) {
        f.dialogs.messages.clear();
        Enter(f, c.year, c.month, c.day, c.hour, c.minute);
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

// Near a solar term the minute decides the month pillar: the chart shows the minute entered, never the clock's.
TEST(ZiWeiPage, TheMinuteBoxGivesTheChartsMinute) {
    WindowFixture f;
    PageOf(f);
    auto* box = f.find<QTextEdit>("编辑框紫微斗数排盘");
    Enter(f, "1990", "5", "20", "12", "7");
    f.find<QPushButton>("按钮确定")->click();
    EXPECT_TRUE(box->toPlainText().contains(Q("1990-05-20 11:07"))) << "summer time taken off: "
                                                                     << box->toPlainText().toStdString();
    Enter(f, "2100", "12", "31", "23", "59");
    f.find<QPushButton>("按钮确定")->click();
    EXPECT_TRUE(box->toPlainText().contains(Q("2100-12-31 23:59")));
    EXPECT_TRUE(f.dialogs.messages.empty());
}

TEST(ZiWeiPage, UseTheBabysBirthFillsThePageFromTheSavedProfile) {
    WindowFixture f;
    gui::ZiWeiPage* page = PageOf(f);
    EXPECT_FALSE(page->useSavedProfile()) << "nothing saved yet";
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_NE(f.dialogs.messages[0].text.find("宝宝信息"), std::string::npos);

    BabyProfile saved = Birth("2015", "08", "09", "07", "45");
    saved.boy = false;
    SaveProfile(f, saved);
    f.find<QPushButton>("按钮用宝宝的生辰")->click();
    const char* expected[5] = {"2015", "8", "9", "7", "45"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(f.find<QComboBox>(("组合框紫微斗数排盘" + std::to_string(i + 1)).c_str())->currentText(), Q(expected[i]));
    EXPECT_TRUE(f.find<QRadioButton>("单选框女命")->isChecked());
    f.find<QPushButton>("按钮确定")->click();
    EXPECT_TRUE(page->textBox()->toPlainText().contains(Q("2015-08-09 07:45")));

    // The drawn chart explains the palace under the mouse.
    f.window->resize(1280, 900);
    f.window->ShowTab(gui::MainWindow::kZiWeiPage);
    page->showDrawing(true);
    gui::ZiWeiChartView* view = page->chartView();
    const ZiWeiChart& chart = *view->chart();
    const QRectF area = QRectF(view->rect()).adjusted(6, 6, -6, -6);
    // 命宫's square: its place on the four-by-four grid.
    const QPoint places[12] = {{2, 3}, {1, 3}, {0, 3}, {0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}};
    const QPoint place = places[chart.mingPalace - 1];
    const QPoint inMing((place.x() + 0.5) * area.width() / 4 + area.left(), (place.y() + 0.5) * area.height() / 4 + area.top());
    const QString tip = view->toolTipAt(inMing);
    EXPECT_TRUE(tip.startsWith(Q("命宫"))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(Q("大限"))) << tip.toStdString();
    EXPECT_TRUE(view->toolTipAt(area.center().toPoint()).contains(Q("出生资料")));
    const QString dir = QString::fromUtf8(SELDORA_BINARY_DIR);
    EXPECT_TRUE(f.window->grab().save(dir + Q("/ziwei-page-from-profile.png")));

    f.dialogs.messages.clear();
    f.find<QPushButton>("按钮看盘说明")->click();
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_NE(f.dialogs.messages[0].text.find("十二个宫位"), std::string::npos);
}

TEST(ZiWeiPage, TheSavedBirthplaceReadsTheDayAndHourByTrueSolarTime) {
    WindowFixture f;
    gui::ZiWeiPage* page = PageOf(f);
    // 23:10 in Beijing is 21:02 by the sun of Ürümqi: 亥 of 1 June, not 子 of the next day.
    BabyProfile saved = Birth("2016", "06", "01", "23", "10");
    saved.birthLongitude = "87.6";
    saved.solarTime = true;
    SaveProfile(f, saved);
    f.find<QPushButton>("按钮用宝宝的生辰")->click();
    EXPECT_EQ(f.find<QLineEdit>("编辑框紫微出生地经度")->text(), Q("87.6"));
    EXPECT_TRUE(f.find<QCheckBox>("选择框紫微真太阳时")->isChecked());
    f.find<QPushButton>("按钮确定")->click();
    ASSERT_TRUE(page->chartView()->chart());
    const ZiWeiChart solar = *page->chartView()->chart();
    EXPECT_TRUE(page->timeCaption()->text().contains(Q("真太阳时 2016-06-01 21:0"))) << page->timeCaption()->text().toStdString();

    Enter(f, "2016", "6", "1", "21");
    f.find<QComboBox>("组合框紫微斗数排盘5")->setCurrentText(Q("2"));
    f.find<QLineEdit>("编辑框紫微出生地经度")->clear();
    f.find<QCheckBox>("选择框紫微真太阳时")->setChecked(false);
    f.find<QPushButton>("按钮确定")->click();
    EXPECT_EQ(page->timeCaption()->text(), Q("北京时间"));
    EXPECT_EQ(page->chartView()->chart()->mingPalace, solar.mingPalace);
    EXPECT_EQ(page->chartView()->chart()->bodyPalace, solar.bodyPalace);

    // A longitude outside China, or the tick without a longitude, is refused before charting.
    for (const char* longitude : {"200", ""}) {
        f.dialogs.messages.clear();
        f.find<QLineEdit>("编辑框紫微出生地经度")->setText(Q(longitude));
        f.find<QCheckBox>("选择框紫微真太阳时")->setChecked(true);
        f.find<QPushButton>("按钮确定")->click();
        ASSERT_EQ(f.dialogs.messages.size(), 1u) << longitude;
        EXPECT_NE(f.dialogs.messages[0].text.find("经度"), std::string::npos);
    }
}

TEST(ZiWeiPage, TheTextGridZoomsOnlyThroughAlignedSizesAndTheDrawingSavesAsPngAndPdf) {
    WindowFixture f;
    gui::ZiWeiPage* page = PageOf(f);
    const QList<int>& sizes = gui::ZiWeiPage::GridSizes();
    ASSERT_GE(sizes.size(), 3);
    EXPECT_TRUE(sizes.contains(14)) << "the starting size is one of them";
    for (int pixels : sizes) {
        QFont font = gui::ZiWeiPage::GridFont();
        font.setPixelSize(pixels);
        const QFontMetricsF metrics(font);
        for (const char* wide : {"─", "│", "◆", "　", "紫"})
            EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(Q(wide)), 2 * metrics.horizontalAdvance(QLatin1Char('a')))
                << pixels << " " << wide;
    }
    Enter(f, "1990", "5", "20", "12");
    f.find<QPushButton>("按钮确定")->click();
    const int start = page->gridPixelSize();
    QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::ControlModifier);
    QApplication::sendEvent(page->textBox(), &plus);
    EXPECT_GT(page->gridPixelSize(), start);
    EXPECT_TRUE(sizes.contains(page->gridPixelSize()));
    QWheelEvent down(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::ControlModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(page->textBox()->viewport(), &down);
    QApplication::sendEvent(page->textBox()->viewport(), &down);
    EXPECT_LT(page->gridPixelSize(), start);
    page->zoomGrid(-100);
    EXPECT_EQ(page->gridPixelSize(), sizes.first());
    page->zoomGrid(100);
    EXPECT_EQ(page->gridPixelSize(), sizes.last());

    TempDir dir;
    const std::string png = (dir / "紫微盘.png").string(), pdf = (dir / "紫微盘.pdf").string();
    ASSERT_TRUE(page->saveChart(png));
    ASSERT_TRUE(page->saveChart(pdf));
    QImage image(QString::fromStdString(png));
    EXPECT_EQ(image.size(), QSize(1500, 1200));
    QFile file(QString::fromStdString(pdf));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
    EXPECT_FALSE(page->saveChart((dir / "no-such-folder" / "紫微盘.png").string()));

    // The button asks where; a cancelled dialog saves nothing.
    f.dialogs.saveAnswers.push_back((dir / "按钮.png").string());
    f.find<QPushButton>("按钮保存紫微盘")->click();
    EXPECT_TRUE(std::filesystem::exists(dir / "按钮.png"));
}
