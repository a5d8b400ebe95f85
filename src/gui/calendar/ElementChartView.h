#pragma once
// The bar chart of the five element strengths beside the bazi report: a bar per element, coloured by the
// side it stands on, the favourable element marked, the two sides' totals under the bars.
#include "core/calendar/ElementChart.h"

#include <QWidget>

namespace seldora::gui {

class ElementChartView : public QWidget {
    Q_OBJECT
public:
    explicit ElementChartView(QWidget* parent = nullptr);

    void setChart(ElementChart chart);
    const ElementChart& chart() const { return m_chart; }

    QSize sizeHint() const override { return {280, 360}; }
    QSize minimumSizeHint() const override { return {240, 320}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ElementChart m_chart;
};

} // namespace seldora::gui
