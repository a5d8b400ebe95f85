#pragma once
// The drawn grid of a month calendar: a row of weekday names and six weeks of day cells.
#include "core/calendar/DateTime.h"
#include "core/divination/MonthCalendarCells.h"

#include <QWidget>
#include <vector>

namespace seldora::gui {

class MonthGridView : public QWidget {
    Q_OBJECT
public:
    explicit MonthGridView(QWidget* parent = nullptr);

    // With `lunarFirst` a cell leads with its lunar day and names its Gregorian date (or solar term) below.
    void setCells(std::vector<MonthCell> cells, const DateTime& selected, bool lunarLabels, bool lunarFirst = false);
    void setToday(const DateTime& today);
    const std::vector<MonthCell>& cells() const { return m_cells; }
    // The cell under a point of the widget, or -1.
    int cellAt(const QPoint& point) const;
    QSize sizeHint() const override { return {360, 250}; }
    QSize minimumSizeHint() const override { return {240, 180}; }

signals:
    void cellClicked(const seldora::DateTime& date);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect cellRect(int index) const;
    int headerHeight() const;

    std::vector<MonthCell> m_cells;
    DateTime m_selected, m_today;
    bool m_lunarLabels = true;
    bool m_lunarFirst = false;
};

} // namespace seldora::gui
