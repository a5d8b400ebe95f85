#pragma once
// The star-sign group of the fortune page: the birth date boxes and the sign they fall in, whose English
// name the horoscope lookups use.
#include <QGroupBox>

class QComboBox;
class QLabel;

namespace seldora::gui {

class StarSignGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit StarSignGroup(QWidget* parent = nullptr);

    // RefreshStarSign: the sign of the month and day boxes into the two labels (empty when there is none).
    void refreshStarSign();

    QComboBox* monthBox() const { return m_month; }
    QComboBox* dayBox() const { return m_day; }
    QLabel* signLabel() const { return m_sign; }
    QLabel* englishLabel() const { return m_english; }

private:
    QComboBox* m_year = nullptr;
    QComboBox* m_month = nullptr;
    QComboBox* m_day = nullptr;
    QLabel* m_sign = nullptr;
    QLabel* m_english = nullptr;
};

} // namespace seldora::gui
