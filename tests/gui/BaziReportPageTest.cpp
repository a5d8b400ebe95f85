/*
 * Checks the birth-chart report page in two settings. In the first it stands alone, built from a
 * bare AppContext whose currentProfile lambda reads a local profile, and is refreshed by calling
 * rebuild(). In the second it sits inside the main window through WindowFixture, and is driven by
 * the baby page's combo boxes, tick boxes and buttons. The expectations cover the report's text
 * lines, the font and colour of chosen runs found with FormatAt, the element chart beside the
 * report, and the favourable-element boxes ticked on save. Screenshots are saved under the build
 * directory.
 */
#include "core/app/ProfileHooks.h"
#include "core/calendar/FavourableElement.h"
#include "gui/GuiTestSupport.h"
#include "gui/calendar/BaziReportPage.h"
#include "gui/calendar/ElementChartView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace seldora;
using namespace seldora::test;

namespace {

// Converts UTF-8 literals, so the Chinese object names and texts compare correctly with QString.
QString Q(const char* s) { return QString::fromUtf8(s); }

// Qt allows one application object per process, so one is created only if none exists yet. The
// offscreen platform is used unless the environment already names one.
void EnsureApplication() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept static because QApplication holds on to argc and argv for its whole lifetime.
    static int argc = 1;
    static char name[] = "test_gui";
    static char* argv[] = {name, nullptr};
    // Never deleted: it lives until the process ends, and every later test reuses it.
    new QApplication(argc, argv);
}

// Fills only the surname and the four date fields; every other BabyProfile field keeps its
// default.
BabyProfile Birth(const char* year, const char* month, const char* day, const char* hour) {
    BabyProfile p;
    p.surname = "张";
    p.year = year;
    p.month = month;
    p.day = day;
    p.hour = hour;
    return p;
}

// The character format at the first occurrence of a text in the box.
QTextCharFormat FormatAt(QTextEdit* box, const char* text) {
    // find returns a cursor that selects the first match.
    QTextCursor found = box->document()->find(Q(text));
    QTextCursor at(box->document());
    // A cursor's charFormat is the format of the character just before its position, so one past
    // selectionStart reads the first character of the match.
    at.setPosition(found.selectionStart() + 1);
    return at.charFormat();
}

void Pick(const WindowFixture& f, const char* combo, const char* text) {
    auto* box = f.find<QComboBox>(combo);
    ASSERT_NE(box, nullptr) << combo;
    // findText returns -1 for an absent item, and setCurrentIndex(-1) clears the combo instead of
    // failing. A misspelt item therefore shows up only in the expectations that follow.
    box->setCurrentIndex(box->findText(Q(text)));
}

// The birth moment boxes of the baby page.
void PickBirth(const WindowFixture& f, const char* year, const char* month, const char* day, const char* hour,
               const char* minute) {
    Pick(f, "组合框年1", year);
    Pick(f, "组合框月1", month);
    Pick(f, "组合框日1", day);
    Pick(f, "组合框时1", hour);
    // The minute box is set last, after the four boxes that Pick callers elsewhere set on their
    // own.
    Pick(f, "组合框分1", minute);
}

} // namespace

TEST(BaziReportPage, RendersTheRunsWithTheirSizesAndColours) {
    EnsureApplication();
    gui::AppContext context;
    BabyProfile profile = Birth("2014", "01", "01", "01");
    // The lambda captures profile by reference, so a later reassignment changes what the next
    // rebuild reads without building a new page.
    context.currentProfile = [&] { return profile; };
    gui::BaziReportPage page(context);
    page.resize(900, 420);
    page.rebuild();

    QTextEdit* box = page.findChild<QTextEdit*>(Q("生辰八字2"));
    ASSERT_EQ(box, page.reportBox());
    const QStringList lines = box->toPlainText().split(QChar('\n'));
    // Twelve lines, counting the empty first one produced by the leading newline.
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[0], QString());
    EXPECT_EQ(lines[1], Q("公历日期:2014年01月01日 01时01分（北京时间）"));
    // On 1 January 2014 neither the lunar year nor the pillar year, which begins at 立春, has turned
    // yet, so the year is still 癸巳.
    EXPECT_EQ(lines[2], Q("农历日期:癸巳年12月1日 丑时"));
    EXPECT_EQ(lines[3], Q("八字四柱:癸巳 甲子 壬申 辛丑"));
    EXPECT_EQ(lines[7], Q("       五行什么也不缺"));

    const QTextCharFormat pillars = FormatAt(box, "八字四柱");
    EXPECT_EQ(pillars.fontPointSize(), 11);
    EXPECT_EQ(pillars.foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(pillars.fontFamilies().toStringList().value(0), Q("宋体"));
    const QTextCharFormat missing = FormatAt(box, "五行什么也不缺");
    EXPECT_EQ(missing.fontPointSize(), 14);
    EXPECT_EQ(missing.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(FormatAt(box, "喜神").foreground().color(), QColor(255, 0, 0));
    // The day master's element: the character after "日主天干为:".
    const QTextCharFormat master = FormatAt(box, "水  同类为");
    EXPECT_EQ(master.foreground().color(), QColor(255, 128, 0));
    EXPECT_EQ(master.fontPointSize(), 13);

    // A second build replaces the first; the page follows the profile's current values.
    profile = Birth("2000", "01", "01", "12");
    page.rebuild();
    // Still twelve lines after a second build, so rebuild replaces the old text rather than
    // appending to it.
    EXPECT_EQ(box->toPlainText().split(QChar('\n')).size(), 12);
    EXPECT_TRUE(box->toPlainText().contains(Q("       五行缺： 金")));

    const QString shot = QString::fromUtf8(SELDORA_BINARY_DIR) + Q("/bazi-report-page.png");
    // QPixmap::save returns false if the file cannot be written, so the expectation also checks
    // that the screenshot was produced.
    EXPECT_TRUE(page.grab().save(shot));
}

// Page 10 is built when it is selected, by "查看生辰八字" and by the toolbar, from the baby page's values.
TEST(BaziReportPage, EntryPointsOfTheMainWindowBuildTheReport) {
    WindowFixture f;
    auto* box = f.find<QTextEdit>("生辰八字2");
    ASSERT_NE(box, nullptr);
    // The report box must live on the kBaziPage page, and not merely somewhere in the window.
    ASSERT_TRUE(f.window->page(gui::MainWindow::kBaziPage)->isAncestorOf(box));

    Pick(f, "组合框年1", "2000");
    Pick(f, "组合框月1", "01");
    Pick(f, "组合框日1", "01");
    Pick(f, "组合框时1", "12");
    // Selecting the tab builds the report from values picked on the baby page. Hour 12 falls in
    // the 午 double hour, from 11 to 13, which is where the final 戊午 comes from.
    f.window->ShowTab(gui::MainWindow::kBaziPage);
    EXPECT_TRUE(box->toPlainText().contains(Q("八字四柱:己卯 丙子 戊午 戊午")));

    f.window->ShowTab(gui::MainWindow::kBabyPage);
    // Only the year and the hour change; the month and day stay at 01 from before.
    Pick(f, "组合框年1", "2014");
    Pick(f, "组合框时1", "01");
    // The button both switches to the report page and rebuilds it, as the two expectations below
    // show.
    f.find<QPushButton>("按钮查看生辰八字")->click();
    EXPECT_EQ(f.window->currentTab(), gui::MainWindow::kBaziPage);
    EXPECT_TRUE(box->toPlainText().contains(Q("八字四柱:癸巳 甲子 壬申 辛丑")));

    // Already on page 10: only the toolbar's request rebuilds.
    Pick(f, "组合框时1", "23");
    QAction* toolbar = nullptr;
    // The toolbar action is found by its text; if several actions share that text, the last one
    // wins.
    for (QAction* a : f.window->findChildren<QAction*>())
        if (a->text() == Q("生辰八字")) toolbar = a;
    ASSERT_NE(toolbar, nullptr);
    toolbar->trigger();
    EXPECT_TRUE(box->toPlainText().contains(Q("公历日期:2014年01月01日 23时")));
}

// The saved birth moment's favourable element, ticked by "自动匹配喜用神", beside the surname's locked box.
TEST(BaziReportPage, AutoMatchTicksTheFavourableElementOfTheSavedBirth) {
    WindowFixture f;
    // Installs the default favourable-element hook, so saving computes a real match instead of
    // leaving the fixture's empty hook.
    f.context.hooks.favourableElement = DefaultProfileHooks().favourableElement;
    f.find<QLineEdit>("编辑框姓氏")->setText(Q("张")); // 火, locked
    Pick(f, "组合框年1", "2000");
    Pick(f, "组合框月1", "01");
    Pick(f, "组合框日1", "01");
    Pick(f, "组合框时1", "12");
    f.find<QCheckBox>("选择框5")->setChecked(true); // 水, to be unticked by the match
    // click() rather than setChecked, so the box emits clicked exactly as it would for a user.
    f.find<QCheckBox>("选择框2")->click();
    f.find<QPushButton>("按钮保存设置")->click();
    EXPECT_EQ(f.context.favourableText, "金");

    // The boxes run in the order 金, 木, 水, 火, 土. 金 is the match; 火 stays ticked because the surname
    // locks it; 水, ticked by hand before the save, is cleared.
    const char* boxes[] = {"选择框3", "选择框4", "选择框5", "选择框6", "选择框7"};
    const bool ticked[] = {true, false, false, true, false};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(f.find<QCheckBox>(boxes[i])->isChecked(), ticked[i]) << boxes[i];
    EXPECT_FALSE(f.find<QCheckBox>("选择框6")->isEnabled());
}

// The year box offers births to 2060: such a birth gets a full report and its favourable element is ticked.
TEST(BaziReportPage, LateBirthYearsGetAFullReportAndTheirFavourableElement) {
    WindowFixture f;
    f.context.hooks.favourableElement = DefaultProfileHooks().favourableElement;
    f.find<QLineEdit>("编辑框姓氏")->setText(Q("张"));
    Pick(f, "组合框年1", "2060");
    Pick(f, "组合框月1", "06");
    Pick(f, "组合框日1", "15");
    Pick(f, "组合框时1", "12");
    f.find<QCheckBox>("选择框2")->click();
    f.find<QPushButton>("按钮保存设置")->click();
    // A 2060 birth still yields a favourable element, 木, shown in box 4.
    EXPECT_EQ(f.context.favourableText, "木");
    EXPECT_TRUE(f.find<QCheckBox>("选择框4")->isChecked()) << "木";

    f.find<QPushButton>("按钮查看生辰八字")->click();
    const QString report = f.find<QTextEdit>("生辰八字2")->toPlainText();
    EXPECT_TRUE(report.contains(Q("农历日期:庚辰年5月17日 午时")));
    EXPECT_TRUE(report.contains(Q("八字四柱:庚辰 壬午 己未 庚午")));
    // No empty 「」 pair appears, so every bracketed field of the report was filled for this late
    // year.
    EXPECT_FALSE(report.contains(Q("「」")));
    EXPECT_TRUE(f.window->grab().save(QString::fromUtf8(SELDORA_BINARY_DIR) + Q("/bazi-report-2060.png")));
}

// 立春 2021 came at 22:58: the page, the element chart and the saved favourable element all read the
// minute box (22:00 would give 木), and a leap month is marked.
TEST(BaziReportPage, TheBirthMinuteCountsAndLeapMonthsAreMarked) {
    WindowFixture f;
    f.context.hooks.favourableElement = DefaultProfileHooks().favourableElement;
    f.find<QLineEdit>("编辑框姓氏")->setText(Q("张"));
    // 22:59 is one minute past the 22:58 立春, so the year pillar is already 辛丑 and the month pillar
    // 庚寅.
    PickBirth(f, "2021", "02", "03", "22", "59");
    f.find<QPushButton>("按钮保存设置")->click();
    EXPECT_EQ(f.context.favourableText, "土");
    f.find<QPushButton>("按钮查看生辰八字")->click();
    QString report = f.find<QTextEdit>("生辰八字2")->toPlainText();
    EXPECT_TRUE(report.contains(Q("公历日期:2021年02月03日 22时59分（北京时间）"))) << report.toStdString();
    EXPECT_TRUE(report.contains(Q("八字四柱:辛丑 庚寅 "))) << report.toStdString();
    // The chart's caption agrees with the saved element, so the chart also reads the minute box.
    EXPECT_EQ(f.find<gui::ElementChartView>("五行强弱图")->chart().favourable, "喜用神：土");

    // 23 May 2020 falls in the leap fourth month, so the lunar date is written with 闰.
    PickBirth(f, "2020", "05", "23", "12", "00");
    f.find<QPushButton>("按钮查看生辰八字")->click();
    report = f.find<QTextEdit>("生辰八字2")->toPlainText();
    EXPECT_TRUE(report.contains(Q("农历日期:庚子年闰4月1日 午时"))) << report.toStdString();
}

// Born at 23:10 Beijing time in Ürümqi: by the sun there 21:02, the 亥 hour of the same day. The page shows
// both times and the correction; without the tick box it reads Beijing time.
TEST(BaziReportPage, TrueSolarTimeAtTheBirthplaceWhenTicked) {
    WindowFixture f;
    f.context.hooks.favourableElement = DefaultProfileHooks().favourableElement;
    f.find<QLineEdit>("编辑框姓氏")->setText(Q("张"));
    PickBirth(f, "2016", "06", "01", "23", "10");
    // A longitude is typed in but the tick box is still clear, so the first report keeps Beijing
    // time.
    f.find<QLineEdit>("编辑框出生地经度")->setText(Q("87.6"));
    f.find<QPushButton>("按钮查看生辰八字")->click();
    QString report = f.find<QTextEdit>("生辰八字2")->toPlainText();
    EXPECT_TRUE(report.contains(Q("23时10分（北京时间）"))) << report.toStdString();
    // At 23:10 the 子 hour already belongs to the next day, 乙卯, which gives the hour pillar 丙子.
    EXPECT_TRUE(report.contains(Q("乙卯 丙子"))) << report.toStdString();

    f.find<QCheckBox>("选择框真太阳时")->setChecked(true);
    f.find<QPushButton>("按钮查看生辰八字")->click();
    report = f.find<QTextEdit>("生辰八字2")->toPlainText();
    // Longitude alone gives (87.60 − 120) × 4 = −129.6 minutes. The shown correction is −127.5,
    // and 23:10 less 127.5 minutes is 21:02.5, displayed as 21:02.
    EXPECT_TRUE(report.contains(Q("真太阳时 2016-06-01 21:02（东经 87.60°，校正 -127.5 分钟）"))) << report.toStdString();
    // At 21:02 the birth falls in the 亥 hour of the day before, 甲寅, so the hour pillar becomes 乙亥.
    EXPECT_TRUE(report.contains(Q("甲寅 乙亥"))) << report.toStdString();

    // The tick box needs a longitude to read.
    f.find<QLineEdit>("编辑框出生地经度")->clear();
    // The tick box is still set with the longitude box now empty, so saving is refused with a
    // message.
    f.find<QPushButton>("按钮保存设置")->click();
    ASSERT_FALSE(f.dialogs.messages.empty());
    EXPECT_EQ(f.dialogs.messages.back().text, "按真太阳时排盘需要出生地的经度：请填写出生地经度");
}

TEST(BaziReportPage, TheElementChartFollowsTheReportAndSaysWhenThereIsNoBirthMoment) {
    EnsureApplication();
    gui::AppContext context;
    BabyProfile profile = Birth("2000", "01", "01", "12");
    // As in the first test, the lambda reads the local profile by reference, so reassigning it
    // before rebuild() is enough.
    context.currentProfile = [&] { return profile; };
    gui::BaziReportPage page(context);
    page.resize(1000, 480);
    page.rebuild();
    gui::ElementChartView* chart = page.findChild<gui::ElementChartView*>(Q("五行强弱图"));
    ASSERT_EQ(chart, page.chartView());
    ASSERT_TRUE(chart->chart().valid);
    EXPECT_EQ(chart->chart().favourable, "喜用神：金");
    EXPECT_TRUE(chart->chart().bars[3].sameSide) << "火 stands with the day master 土";
    EXPECT_TRUE(page.grab().save(QString::fromUtf8(SELDORA_BINARY_DIR) + Q("/bazi-element-chart.png")));
    // The chart's left edge is at or to the right of the report box's right edge.
    EXPECT_GE(chart->geometry().left(), page.reportBox()->geometry().right()) << "beside the report";

    // A birth in 1850 gets no chart: valid turns false, and kNoBirthMomentMessage appears both in
    // the chart and in its tooltip.
    profile = Birth("1850", "01", "01", "12");
    page.rebuild();
    EXPECT_FALSE(chart->chart().valid);
    EXPECT_EQ(chart->chart().message, kNoBirthMomentMessage);
    EXPECT_EQ(chart->toolTip().toStdString(), kNoBirthMomentMessage);
}
