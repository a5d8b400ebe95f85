#pragma once
// Page "日历牌" of the lunar clock tool: the calendar card, the solar-term list of a year and the converter
// from a Gregorian or lunar date and time to the four pillars. One of the three fills the page at a time.
#include "core/calendar/DateTime.h"

#include <QWidget>
#include <functional>

class QDateEdit;
class QLabel;
class QListWidget;
class QSpinBox;

namespace seldora::gui {

class LunarDateBox;

class LunarClockCardPage : public QWidget {
    Q_OBJECT
public:
    // `selectedDate` is the date chosen in the lunar month calendar: the solar terms and the converter use it.
    LunarClockCardPage(std::function<DateTime()> selectedDate, const DateTime& now, QWidget* parent = nullptr);

    void refresh(const DateTime& now); // every label of the card
    void showTime(const DateTime& now); // the time of day

    QWidget* card() const { return m_card; }
    QListWidget* termList() const { return m_terms; }
    QWidget* converter() const { return m_converter; }

    // The buttons "刷新", "节气" and "四柱".
    void showCard();
    void toggleTerms();
    void toggleConverter();

private:
    QWidget* buildCard();
    QWidget* buildConverter(const DateTime& now);
    void convertGregorian();
    void convertLunar();
    void applyVisibility();

    std::function<DateTime()> m_selectedDate;
    bool m_cardShown = true, m_termsShown = false, m_converterShown = false;
    QWidget* m_card = nullptr;
    QLabel* m_yearMonth = nullptr;
    QLabel* m_day = nullptr;
    QLabel* m_weekday = nullptr;
    QLabel* m_time = nullptr;
    QLabel* m_lunar = nullptr;
    QLabel* m_pillars = nullptr;
    QListWidget* m_terms = nullptr;
    QWidget* m_converter = nullptr;
    QDateEdit* m_gregorianDate = nullptr;
    QSpinBox* m_gregorianTime[3] = {};
    QLabel* m_gregorianResult = nullptr;
    QLabel* m_lunarCaption = nullptr;
    LunarDateBox* m_lunarDate = nullptr;
    QSpinBox* m_lunarTime[3] = {};
    QLabel* m_lunarResult = nullptr;
};

} // namespace seldora::gui
