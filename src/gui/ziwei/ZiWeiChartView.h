#pragma once
// The chart drawn as a picture: the twelve palaces on a four-by-four grid around the birth data, each
// palace with its stars written top-down in columns, transformations and brightness in colour. The same
// drawing goes to the screen and to a printer.
#include "core/ziwei/ZiWeiChart.h"

#include <QWidget>
#include <optional>

class QPagedPaintDevice;
class QPainter;

namespace seldora::gui {

class ZiWeiChartView : public QWidget {
    Q_OBJECT
public:
    explicit ZiWeiChartView(QWidget* parent = nullptr);

    void setChart(const ZiWeiChart& chart);
    const std::optional<ZiWeiChart>& chart() const { return m_chart; }

    // Draws the chart into the rectangle.
    static void Paint(QPainter& painter, const QRectF& area, const ZiWeiChart& chart);
    // One page with the chart filling the printable area; false without a chart or when the device
    // cannot be painted on.
    bool printTo(QPagedPaintDevice& device) const;

    QSize sizeHint() const override { return {760, 600}; }

    // The hover text at a point of the widget: the palace there explained, or the centre's note; "" off
    // the chart or without one.
    QString toolTipAt(const QPoint& at) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    std::optional<ZiWeiChart> m_chart;
};

} // namespace seldora::gui
