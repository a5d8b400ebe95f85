#pragma once
// A date box that picks a lunar date: lunar year, month (leap months included) and day, each a list of
// what that year and month really have.
#include "core/calendar/ChineseCalendar.h"

#include <QWidget>

class QComboBox;

namespace seldora::gui {

class LunarDateBox : public QWidget {
    Q_OBJECT
public:
    explicit LunarDateBox(QWidget* parent = nullptr);

    // Shows the lunar date of a Gregorian date; a date outside the lunar table is ignored.
    void setSolarDate(const DateTime& date);
    // The Gregorian date of the lunar date chosen.
    DateTime solarDate() const;
    LunarDate lunarDate() const;

signals:
    void dateChanged();

private:
    void fillMonths(int year, int month, bool leap);
    void fillDays(int day);

    QComboBox* m_year = nullptr;
    QComboBox* m_month = nullptr;
    QComboBox* m_day = nullptr;
    bool m_filling = false;
};

} // namespace seldora::gui
