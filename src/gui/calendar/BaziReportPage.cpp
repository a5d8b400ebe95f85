#include "gui/calendar/BaziReportPage.h"

#include "core/calendar/BaziReport.h"
#include "gui/app/MainWindow.h"
#include "gui/calendar/ElementChartView.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QHBoxLayout>

namespace seldora::gui {

namespace {

QTextCharFormat FormatOf(const TextRun& run) {
    QTextCharFormat format;
    // 宋体 where it is installed; the CJK serif and sans faces of fonts-noto-cjk stand in for it elsewhere.
    format.setFontFamilies({QString::fromStdString(run.font), QStringLiteral("SimSun"),
                            QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")});
    format.setFontPointSize(run.pointSize);
    format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    format.setForeground(QColor(run.colour.red, run.colour.green, run.colour.blue));
    return format;
}

} // namespace

BaziReportPage::BaziReportPage(AppContext& context, QWidget* parent) : QWidget(parent), m_context(context) {
    setObjectName(QStringLiteral("生辰八字页"));
    m_report = new QTextEdit;
    m_report->setObjectName(QStringLiteral("生辰八字2"));
    m_report->setReadOnly(true);
    m_chart = new ElementChartView;
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_report, 1);
    layout->addWidget(m_chart);
}

void BaziReportPage::rebuild() {
    const BabyProfile profile = m_context.currentProfile ? m_context.currentProfile() : BabyProfile{};
    m_report->clear();
    QTextCursor cursor(m_report->document());
    cursor.movePosition(QTextCursor::End);
    const BaziChart chart = ComputeBaziChart(profile);
    m_chart->setChart(ElementChartOf(chart.profile));
    for (const TextRun& run : BaziReportRuns(profile, chart)) {
        const QTextCharFormat format = FormatOf(run);
        if (run.newLine) cursor.insertBlock(QTextBlockFormat(), format);
        // A CR LF inside a piece is one more paragraph break.
        cursor.insertText(QString::fromStdString(run.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                          format);
    }
    m_report->moveCursor(QTextCursor::Start);
}

BaziReportPage* AttachBaziReportPage(MainWindow& window) {
    auto* page = new BaziReportPage(window.context());
    window.pageLayout(MainWindow::kBaziPage)->addWidget(page);
    QObject::connect(&window, &MainWindow::tabPageChanged, page, [page](int index) {
        if (index == MainWindow::kBaziPage) page->rebuild();
    });
    QObject::connect(&window, &MainWindow::baziRequested, page, &BaziReportPage::rebuild);
    return page;
}

} // namespace seldora::gui
