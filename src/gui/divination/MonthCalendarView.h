#pragma once
// A month calendar drawn over the calendar core: six weeks of days, each with its Gregorian day number
// and, when asked, its lunar day, solar term or month. The Gregorian view shows a Gregorian month, the
// lunar view a lunar month (with the Gregorian dates of its days).
#include "core/calendar/DateTime.h"
#include "core/divination/MonthCalendarCells.h"

#include <QWidget>

class QLabel;
class QToolButton;

namespace seldora::gui {

class MonthGridView;

class MonthCalendarView : public QWidget {
    Q_OBJECT
public:
    enum class View { Gregorian, Lunar };

    explicit MonthCalendarView(bool lunarLabels, QWidget* parent = nullptr);

    void setView(View view);
    View view() const { return m_view; }
    // Selects a date and shows its month; a date the view cannot show is ignored.
    void setSelectedDate(const DateTime& date);
    DateTime selectedDate() const { return m_selected; }
    // The day drawn with a frame.
    void setToday(const DateTime& today);
    // The caption above the grid: 2016年2月, or in the lunar view 2016年(丙申) 正月.
    QString caption() const;

signals:
    void selectedDateChanged(const seldora::DateTime& date);

private:
    void stepMonth(int direction);
    void rebuild();
    std::vector<MonthCell> cellsOf(const DateTime& date) const;

    bool m_lunarLabels;
    View m_view = View::Gregorian;
    DateTime m_selected;
    QLabel* m_caption = nullptr;
    QToolButton* m_previous = nullptr;
    QToolButton* m_next = nullptr;
    MonthGridView* m_grid = nullptr;
};

} // namespace seldora::gui
