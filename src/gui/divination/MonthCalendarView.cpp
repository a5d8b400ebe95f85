#include "gui/divination/MonthCalendarView.h"

#include "core/calendar/LunarToSolar.h"
#include "core/calendar/LunarYearTable.h"
#include "core/divination/LunarClockTexts.h"
#include "gui/divination/MonthGridView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace seldora::gui {

namespace {

int DaysInGregorianMonth(int year, int month) {
    return static_cast<int>(DayNumber(year, month + 1, 1) - DayNumber(year, month, 1));
}

DateTime AddDays(const DateTime& date, int days) {
    return DateOfDayNumber(DayNumber(date.year, date.month, date.day) + days);
}

} // namespace

MonthCalendarView::MonthCalendarView(bool lunarLabels, QWidget* parent) : QWidget(parent), m_lunarLabels(lunarLabels) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* bar = new QHBoxLayout;
    m_previous = new QToolButton;
    m_previous->setObjectName(QStringLiteral("上一月"));
    m_previous->setArrowType(Qt::LeftArrow);
    m_next = new QToolButton;
    m_next->setObjectName(QStringLiteral("下一月"));
    m_next->setArrowType(Qt::RightArrow);
    m_caption = new QLabel;
    m_caption->setObjectName(QStringLiteral("月历标题"));
    m_caption->setAlignment(Qt::AlignCenter);
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    bar->addWidget(m_previous);
    bar->addWidget(m_caption, 1);
    bar->addWidget(m_next);
    layout->addLayout(bar);
    m_grid = new MonthGridView;
    layout->addWidget(m_grid, 1);

    connect(m_previous, &QToolButton::clicked, this, [this] { stepMonth(-1); });
    connect(m_next, &QToolButton::clicked, this, [this] { stepMonth(1); });
    connect(m_grid, &MonthGridView::cellClicked, this, &MonthCalendarView::setSelectedDate);
}

void MonthCalendarView::setView(View view) {
    m_view = view;
    rebuild();
}

std::vector<MonthCell> MonthCalendarView::cellsOf(const DateTime& date) const {
    if (m_view == View::Gregorian) return GregorianMonthCells(date.year, date.month);
    const auto lunar = SolarToLunar(date);
    if (!lunar) return {};
    return LunarMonthCells(lunar->year, lunar->month, lunar->leap);
}

void MonthCalendarView::setSelectedDate(const DateTime& date) {
    const DateTime day{date.year, date.month, date.day};
    if (day.year < 1 || cellsOf(day).empty()) return;
    const bool changed = !(day == m_selected);
    m_selected = day;
    rebuild();
    if (changed) emit selectedDateChanged(m_selected);
}

void MonthCalendarView::setToday(const DateTime& today) { m_grid->setToday(today); }

void MonthCalendarView::stepMonth(int direction) {
    if (m_view == View::Gregorian) {
        const DateTime first = DateOfDayNumber(DayNumber(m_selected.year, m_selected.month + direction, 1));
        setSelectedDate({first.year, first.month, std::min(m_selected.day, DaysInGregorianMonth(first.year, first.month))});
        return;
    }
    // A lunar month: the same lunar day in the month before or after, or that month's last day.
    const auto lunar = SolarToLunar(m_selected);
    if (!lunar) return;
    const DateTime first = *LunarToSolar({lunar->year, lunar->month, 1, lunar->leap});
    const DateTime neighbour =
        direction < 0 ? AddDays(first, -1) : AddDays(first, LunarMonthDays(lunar->year, lunar->month, lunar->leap));
    const auto target = SolarToLunar(neighbour);
    if (!target) return;
    const int day = std::min(lunar->day, LunarMonthDays(target->year, target->month, target->leap));
    if (const auto date = LunarToSolar({target->year, target->month, day, target->leap})) setSelectedDate(*date);
}

QString MonthCalendarView::caption() const { return m_caption->text(); }

void MonthCalendarView::rebuild() {
    m_grid->setCells(cellsOf(m_selected), m_selected, m_lunarLabels, m_view == View::Lunar);
    if (m_view == View::Gregorian) {
        m_caption->setText(QStringLiteral("%1年%2月").arg(m_selected.year).arg(m_selected.month));
    } else if (const auto lunar = SolarToLunar(m_selected)) {
        // 1984 opened a sexagenary cycle (甲子).
        const CycleNumber yearCycle = ((lunar->year - 1984) % 60 + 60) % 60 + 1;
        m_caption->setText(QStringLiteral("农历%1年(%2) %3")
                               .arg(lunar->year)
                               .arg(QString::fromStdString(GanzhiText(yearCycle)))
                               .arg(QString::fromStdString(LunarMonthCaption(lunar->month, lunar->leap))));
    }
}

} // namespace seldora::gui
