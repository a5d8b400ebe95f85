#include "gui/numerology/NumerologyPages.h"

#include "gui/app/BabyPage.h"
#include "gui/app/MainWindow.h"
#include "gui/chars/DictionaryLookupBox.h"
#include "gui/chars/DictionaryWindow.h"
#include "gui/numerology/ScorePage.h"
#include "gui/numerology/ScoreReportService.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QVBoxLayout>

namespace seldora::gui {

namespace {

constexpr const char* kServiceName = "名字评分报告";
constexpr int kFunToolsDictionaryPage = 8; // "汉字字典" of the fun tools

// The dictionary group sits on the fun tools' dictionary page once that page control exists, else
// directly on page 4.
void PlaceDictionaryBox(MainWindow& window) {
    auto* box = new DictionaryLookupBox(window.context());
    auto* tools = window.page(MainWindow::kFunToolsPage)->findChild<QTabWidget*>(QStringLiteral("高级选择夹2"));
    QWidget* page = tools ? tools->widget(kFunToolsDictionaryPage) : nullptr;
    if (page) {
        if (!page->layout()) new QVBoxLayout(page);
        page->layout()->addWidget(box);
    } else {
        window.pageLayout(MainWindow::kFunToolsPage)->addWidget(box, 1);
    }
}

} // namespace

ScoreReportService* AttachNumerologyPages(MainWindow& window) {
    AppContext& context = window.context();
    auto* reports = new ScoreReportService(context, &window);
    reports->setObjectName(QString::fromUtf8(kServiceName));

    auto* page = new ScorePage(context, *reports);
    window.pageLayout(MainWindow::kScorePage)->addWidget(page);
    QObject::connect(page, &ScorePage::profileSurnameRequested, &window, [&window] {
        window.ShowTab(MainWindow::kBabyPage);
        window.babyPage()->surnameBox()->setFocus();
    });
    QObject::connect(reports, &ScoreReportService::fullNameChanged, &window, [&window](const QString& name) {
        if (auto* label = window.findChild<QLabel*>(QStringLiteral("完整名字"))) label->setText(name);
    });

    // One dictionary window, opened again where it was left.
    auto dictionary = std::make_shared<QPointer<DictionaryWindow>>();
    QObject::connect(&window, &MainWindow::dictionaryRequested, &window, [&window, dictionary] {
        if (!*dictionary) *dictionary = new DictionaryWindow(window.context(), &window);
        (*dictionary)->show();
        (*dictionary)->raise();
        (*dictionary)->activateWindow();
    });

    PlaceDictionaryBox(window);
    return reports;
}

ScoreReportService* ScoreReportsOf(const MainWindow& window) {
    return window.findChild<ScoreReportService*>(QString::fromUtf8(kServiceName), Qt::FindDirectChildrenOnly);
}

} // namespace seldora::gui
