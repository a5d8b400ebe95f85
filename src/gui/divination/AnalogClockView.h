#pragma once
// The analog clock of the lunar clock tool: a dial with the hour, minute and second hands.
#include <QWidget>

namespace seldora::gui {

class AnalogClockView : public QWidget {
    Q_OBJECT
public:
    explicit AnalogClockView(QWidget* parent = nullptr);
    void setTime(int hour, int minute, int second);
    int hour() const { return m_hour; }
    int minute() const { return m_minute; }
    int second() const { return m_second; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_hour = 0, m_minute = 0, m_second = 0;
};

} // namespace seldora::gui
