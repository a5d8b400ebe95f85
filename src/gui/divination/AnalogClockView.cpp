#include "gui/divination/AnalogClockView.h"

#include "core/divination/ClockHands.h"

#include <QPainter>
#include <cmath>

namespace seldora::gui {

AnalogClockView::AnalogClockView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("时钟画板"));
    setFixedSize(160, 160);
}

void AnalogClockView::setTime(int hour, int minute, int second) {
    m_hour = hour;
    m_minute = minute;
    m_second = second;
    update();
}

void AnalogClockView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setRenderHint(QPainter::Antialiasing);
    const ClockHands hands = ClockHandsAt(width(), height(), m_hour, m_minute, m_second);
    const QPointF centre(hands.centre.x, hands.centre.y);

    // The dial: a ring and the twelve hour marks.
    const double radius = std::min(width(), height()) / 2.0 - 4;
    painter.setPen(QPen(QColor(0x40, 0x60, 0x90), 2));
    painter.setBrush(QColor(0xfb, 0xfb, 0xf4));
    painter.drawEllipse(centre, radius, radius);
    for (int mark = 0; mark < 12; ++mark) {
        const double a = mark * M_PI / 6;
        const double inner = radius - (mark % 3 == 0 ? 12 : 7);
        painter.drawLine(QPointF(centre.x() + inner * std::cos(a), centre.y() + inner * std::sin(a)),
                         QPointF(centre.x() + (radius - 2) * std::cos(a), centre.y() + (radius - 2) * std::sin(a)));
    }

    auto line = [&](const ClockPoint& from, const ClockPoint& to, const QColor& colour, int width) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
    };
    line(hands.centre, hands.hour, Qt::black, 3);
    line(hands.centre, hands.minute, Qt::black, 2);
    line(hands.centre, hands.second, QColor(0xff, 0x80, 0x00), 1);
    line(hands.centre, hands.secondTail, QColor(0xff, 0x80, 0x00), 1);
    painter.setPen(QColor(0xc0, 0xc0, 0xc0));
    painter.setBrush(QColor(0x60, 0x60, 0x60));
    painter.drawEllipse(QRect(hands.centre.x - 3, hands.centre.y - 3, 6, 6));
}

} // namespace seldora::gui
