#include "gui/divination/LunarDateBox.h"

#include "core/calendar/LunarToSolar.h"
#include "core/calendar/LunarYearTable.h"
#include "core/divination/LunarClockTexts.h"
#include "core/divination/MonthCalendarCells.h"

#include <QComboBox>
#include <QHBoxLayout>

namespace seldora::gui {

namespace {

// Lunar years whose first day SolarToLunar reaches; the last one runs on past the Gregorian range.
constexpr int kFirstYear = kLunarFirstYear, kLastYear = kLunarLastYear;

// Month entries carry month × 2 + leap.
int MonthKey(int month, bool leap) { return month * 2 + (leap ? 1 : 0); }

} // namespace

LunarDateBox::LunarDateBox(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_year = new QComboBox;
    m_year->setObjectName(QStringLiteral("农历年"));
    for (int y = kFirstYear; y <= kLastYear; ++y) m_year->addItem(QStringLiteral("%1年").arg(y), y);
    m_month = new QComboBox;
    m_month->setObjectName(QStringLiteral("农历月"));
    m_day = new QComboBox;
    m_day->setObjectName(QStringLiteral("农历日"));
    layout->addWidget(m_year);
    layout->addWidget(m_month);
    layout->addWidget(m_day);

    auto changed = [this] {
        if (m_filling) return;
        const LunarDate chosen = lunarDate();
        m_filling = true;
        fillMonths(chosen.year, chosen.month, chosen.leap);
        fillDays(chosen.day);
        m_filling = false;
        emit dateChanged();
    };
    connect(m_year, &QComboBox::currentIndexChanged, this, changed);
    connect(m_month, &QComboBox::currentIndexChanged, this, changed);
    connect(m_day, &QComboBox::currentIndexChanged, this, changed);
    setSolarDate(DateTime{2000, 1, 1});
}

void LunarDateBox::fillMonths(int year, int month, bool leap) {
    m_month->clear();
    const int leapMonth = LeapMonthOf(year);
    for (int m = 1; m <= 12; ++m) {
        m_month->addItem(QString::fromStdString(LunarMonthCaption(m, false)), MonthKey(m, false));
        if (m == leapMonth) m_month->addItem(QString::fromStdString(LunarMonthCaption(m, true)), MonthKey(m, true));
    }
    // A leap month the new year lacks falls back to the ordinary month of that number.
    int index = m_month->findData(MonthKey(month, leap));
    if (index < 0) index = m_month->findData(MonthKey(month, false));
    m_month->setCurrentIndex(std::max(index, 0));
}

void LunarDateBox::fillDays(int day) {
    const LunarDate chosen = lunarDate();
    const int days = LunarMonthDays(chosen.year, chosen.month, chosen.leap);
    m_day->clear();
    for (int d = 1; d <= days; ++d) m_day->addItem(QString::fromStdString(LunarDayName(d)), d);
    m_day->setCurrentIndex(std::clamp(day, 1, std::max(days, 1)) - 1);
}

LunarDate LunarDateBox::lunarDate() const {
    LunarDate d;
    d.year = m_year->currentData().toInt();
    const int key = m_month->currentData().toInt();
    d.month = std::max(key / 2, 1);
    d.leap = key % 2 == 1;
    d.day = std::max(m_day->currentData().toInt(), 1);
    return d;
}

void LunarDateBox::setSolarDate(const DateTime& date) {
    const auto lunar = SolarToLunar(date);
    if (!lunar) return;
    m_filling = true;
    m_year->setCurrentIndex(m_year->findData(lunar->year));
    fillMonths(lunar->year, lunar->month, lunar->leap);
    fillDays(lunar->day);
    m_filling = false;
    emit dateChanged();
}

DateTime LunarDateBox::solarDate() const {
    // The lists hold only existing dates, except the last lunar month, whose days run past the range.
    return LunarToSolar(lunarDate()).value_or(DateTime{kLastYear, 12, 31});
}

} // namespace seldora::gui
