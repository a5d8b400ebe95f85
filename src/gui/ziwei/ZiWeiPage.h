#pragma once
// Page 8: the Zi Wei Dou Shu chart of a birth moment chosen on the page itself. "确定" reads the date
// boxes, the gender and the two detail groups, builds the chart and shows it as the box-drawing text
// grid or as a drawn chart, which can be printed.
#include "core/ziwei/ZiWeiChart.h"
#include "gui/app/AppContext.h"

#include <QWidget>
#include <array>
#include <functional>

class QButtonGroup;
class QComboBox;
class QTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace seldora::gui {

class MainWindow;
class ZiWeiChartView;

class ZiWeiPage : public QWidget {
    Q_OBJECT
public:
    explicit ZiWeiPage(AppContext& context, QWidget* parent = nullptr);

    // The font of the text grid: a CJK monospace face whose box-drawing characters, ◆ and full-width
    // space take exactly two ASCII advances, so the 90-byte lines line up.
    static QFont GridFont();

    // The minute of a chart is the clock's at the click; tests put a fixed one here.
    void setMinuteSource(std::function<int()> minute) { m_minute = std::move(minute); }

    // What "确定" does: read the inputs, refuse what cannot be charted, else show the new chart.
    void build();
    // Switches between the text grid (false) and the drawn chart (true).
    void showDrawing(bool drawing);
    // The print dialog for the drawn chart.
    void print();

    QTextEdit* textBox() const { return m_text; }
    ZiWeiChartView* chartView() const { return m_view; }

private:
    void buildControls();
    ChartDetail chartDetail() const;
    StarDetail starDetail() const;

    AppContext& m_context;
    std::function<int()> m_minute;
    std::array<QComboBox*, 4> m_date{}; // year, month, day, hour
    QRadioButton* m_female = nullptr;
    QButtonGroup* m_chartDetail = nullptr;
    QButtonGroup* m_starDetail = nullptr;
    QPushButton* m_print = nullptr;
    QStackedWidget* m_views = nullptr;
    QTextEdit* m_text = nullptr;
    ZiWeiChartView* m_view = nullptr;
};

// Puts the page on the window's page 8.
ZiWeiPage* AttachZiWeiPage(MainWindow& window);

} // namespace seldora::gui
