#pragma once
// Page 10: the bazi report of the baby's birth moment, rebuilt from the baby page's current values each
// time it is asked for.
#include "gui/app/AppContext.h"

#include <QWidget>

class QTextEdit;

namespace seldora::gui {
class ElementChartView;
}

namespace seldora::gui {

class MainWindow;

class BaziReportPage : public QWidget {
    Q_OBJECT
public:
    explicit BaziReportPage(AppContext& context, QWidget* parent = nullptr);

    // Empties the rich-text box "生辰八字2", writes the report of the current profile into it and draws
    // the element chart beside it.
    void rebuild();
    QTextEdit* reportBox() const { return m_report; }
    ElementChartView* chartView() const { return m_chart; }

private:
    AppContext& m_context;
    QTextEdit* m_report = nullptr;
    ElementChartView* m_chart = nullptr;
};

// Puts a report page on the window's page 10 and rebuilds it whenever that page is selected or the bazi
// report is asked for (toolbar, "查看生辰八字").
BaziReportPage* AttachBaziReportPage(MainWindow& window);

} // namespace seldora::gui
