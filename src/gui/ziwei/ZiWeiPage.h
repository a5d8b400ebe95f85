#pragma once
// Page 8: the Zi Wei Dou Shu chart of a birth moment chosen on the page itself or taken from the saved
// profile. "确定" reads the date and minute boxes, the gender and the two detail groups, builds the chart
// and shows it as the box-drawing text grid (which zooms) or as a drawn chart, which can be printed or
// saved as PNG or PDF and explains each palace under the mouse.
#include "core/ziwei/ZiWeiChart.h"
#include "gui/app/AppContext.h"

#include <QWidget>
#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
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

    // The pixel sizes of GridFont at which every wide character of the grid is exactly two ASCII
    // advances wide, smallest first: the sizes the text grid zooms through.
    static const QList<int>& GridSizes();
    int gridPixelSize() const;
    // Steps through GridSizes (positive larger); Ctrl + wheel and Ctrl + plus/minus do this.
    void zoomGrid(int steps);

    // "用宝宝的生辰": date, hour, minute, gender, the birthplace's longitude and the true-solar-time choice
    // from the saved profile; false (with a message) when no profile is saved.
    bool useSavedProfile();
    // Writes the drawn chart as PNG, or as PDF when `path` ends in ".pdf"; false when it cannot.
    bool saveChart(const std::string& path) const;
    // "保存图形盘…": asks for the file, then saves.
    void saveChartAs();
    // "看盘说明": the short guide to reading the chart.
    void showGuide();

    // What "确定" does: read the inputs, refuse what cannot be charted, else show the new chart.
    void build();
    // Switches between the text grid (false) and the drawn chart (true).
    void showDrawing(bool drawing);
    // The print dialog for the drawn chart.
    void print();

    QTextEdit* textBox() const { return m_text; }
    // The clock the chart was read in: "北京时间", or the summer-time and true-solar-time reading.
    QLabel* timeCaption() const { return m_timeCaption; }
    ZiWeiChartView* chartView() const { return m_view; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void setGridPixelSize(int pixels);
    ChartDetail chartDetail() const;
    StarDetail starDetail() const;

    AppContext& m_context;
    std::array<QComboBox*, 5> m_date{}; // year, month, day, hour, minute
    QRadioButton* m_male = nullptr;
    QRadioButton* m_female = nullptr;
    QLineEdit* m_longitude = nullptr;
    QCheckBox* m_solarTime = nullptr;
    QLabel* m_timeCaption = nullptr;
    QButtonGroup* m_chartDetail = nullptr;
    QButtonGroup* m_starDetail = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_save = nullptr;
    QStackedWidget* m_views = nullptr;
    QTextEdit* m_text = nullptr;
    ZiWeiChartView* m_view = nullptr;
};

// Puts the page on the window's page 8.
ZiWeiPage* AttachZiWeiPage(MainWindow& window);

} // namespace seldora::gui
