#include "gui/calendar/ElementChartView.h"

#include <QPainter>

namespace seldora::gui {

namespace {

const QColor kSameSide(0xC0, 0x5A, 0x2C);     // the day master's side
const QColor kOppositeSide(0x3D, 0x6E, 0x9E); // the other side
const QColor kFavourable(0xD4, 0xA0, 0x17);
const QColor kText(0x33, 0x33, 0x33);

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

ElementChartView::ElementChartView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("五行强弱图"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

void ElementChartView::setChart(ElementChart chart) {
    m_chart = std::move(chart);
    setToolTip(m_chart.valid ? QString() : Text(m_chart.message));
    update();
}

void ElementChartView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int margin = 12;
    const QRect area = rect().adjusted(margin, margin, -margin, -margin);
    QFont title = font();
    title.setBold(true);
    title.setPointSizeF(font().pointSizeF() * 1.2);
    p.setFont(title);
    p.setPen(kText);
    const int titleHeight = QFontMetrics(title).height();
    p.drawText(QRect(area.left(), area.top(), area.width(), titleHeight), Qt::AlignLeft,
               QStringLiteral("五行强弱"));
    p.setFont(font());
    const QFontMetrics metrics(font());
    int y = area.top() + titleHeight + 8;
    if (!m_chart.valid) {
        p.drawText(QRect(area.left(), y, area.width(), area.bottom() - y), Qt::TextWordWrap | Qt::AlignTop,
                   Text(m_chart.message));
        return;
    }

    const int label = metrics.horizontalAdvance(QStringLiteral("金")) + 8;
    const int valueWidth = metrics.horizontalAdvance(QStringLiteral("0.000 喜用"));
    const int barLeft = area.left() + label;
    const int barSpace = std::max(10, area.width() - label - valueWidth - 6);
    const int barHeight = std::max(metrics.height() + 4, 22);
    for (const ElementBar& bar : m_chart.bars) {
        p.setPen(kText);
        p.drawText(QRect(area.left(), y, label, barHeight), Qt::AlignVCenter | Qt::AlignLeft,
                   Text(bar.element));
        const int length = static_cast<int>(barSpace * bar.share);
        const QRect barRect(barLeft, y + 2, std::max(length, 2), barHeight - 4);
        p.fillRect(barRect, bar.sameSide ? kSameSide : kOppositeSide);
        if (bar.favourable) {
            p.setPen(QPen(kFavourable, 3));
            p.drawRect(barRect.adjusted(-1, -1, 1, 1));
        }
        p.setPen(kText);
        const QString value = Text(bar.valueText) + (bar.favourable ? QStringLiteral(" 喜用") : QString());
        p.drawText(QRect(barLeft + length + 6, y, valueWidth + 6, barHeight),
                   Qt::AlignVCenter | Qt::AlignLeft, value);
        y += barHeight + 6;
    }

    y += 6;
    auto line = [&](const QString& text, const QColor& swatch) {
        if (swatch.isValid()) p.fillRect(QRect(area.left(), y + 4, 12, metrics.height() - 8), swatch);
        p.setPen(kText);
        const int indent = swatch.isValid() ? 18 : 0;
        p.drawText(QRect(area.left() + indent, y, area.width() - indent, metrics.height()), Qt::AlignLeft,
                   text);
        y += metrics.height() + 4;
    };
    line(Text(m_chart.dayMaster), QColor());
    line(Text(m_chart.sameTotal), kSameSide);
    line(Text(m_chart.oppositeTotal), kOppositeSide);
    line(Text(m_chart.verdict), QColor());
    line(Text(m_chart.favourable), kFavourable);
}

} // namespace seldora::gui
