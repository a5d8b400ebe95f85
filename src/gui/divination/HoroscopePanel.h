#pragma once
// The horoscopes of page 3: six buttons, one per period, that fetch the horoscope of the star sign shown
// in the star-sign group, and the HTML view that shows the page made of the answer ("jryc.htm").
#include "core/divination/OnlineLookups.h"

#include <QWidget>
#include <array>

class QLabel;
class QPushButton;

namespace seldora::gui {

struct AppContext;
class LocalPageBrowser;
class LookupService;

class HoroscopePanel : public QWidget {
    Q_OBJECT
public:
    // `englishSign` is the label with the English name of the sign.
    HoroscopePanel(AppContext& context, LookupService& lookups, QLabel* englishSign,
                   QWidget* parent = nullptr);

    // The row of the six buttons, for the fortune group.
    QWidget* buttonRow() const { return m_buttonRow; }
    QPushButton* button(HoroscopePeriod period) const { return m_buttons[size_t(period)]; }
    LocalPageBrowser* view() const { return m_view; }

    // Asks the horoscope service; the page shows when the answer comes (the bare frame without one).
    void lookup(HoroscopePeriod period);

private:
    AppContext& m_context;
    LookupService& m_lookups;
    QLabel* m_englishSign;
    QWidget* m_buttonRow = nullptr;
    std::array<QPushButton*, kHoroscopePeriods.size()> m_buttons{};
    LocalPageBrowser* m_view = nullptr;
};

} // namespace seldora::gui
