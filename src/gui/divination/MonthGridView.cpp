#include "gui/divination/MonthGridView.h"

#include "core/calendar/SolarTermTable.h"
#include "core/divination/LunarClockTexts.h"

#include <QMouseEvent>
#include <QPainter>

namespace seldora::gui {

namespace {

const char* const kWeekHeads[7] = {"日", "一", "二", "三", "四", "五", "六"};

bool SameDay(const DateTime& a, const DateTime& b) { return a.year == b.year && a.month == b.month && a.day == b.day; }

} // namespace

MonthGridView::MonthGridView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("月历网格"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void MonthGridView::setCells(std::vector<MonthCell> cells, const DateTime& selected, bool lunarLabels,
                             bool lunarFirst) {
    m_cells = std::move(cells);
    m_selected = selected;
    m_lunarLabels = lunarLabels;
    m_lunarFirst = lunarFirst;
    update();
}

void MonthGridView::setToday(const DateTime& today) {
    m_today = today;
    update();
}

int MonthGridView::headerHeight() const { return fontMetrics().height() + 4; }

QRect MonthGridView::cellRect(int index) const {
    const int top = headerHeight();
    const int w = width() / 7, h = (height() - top) / 6;
    return {(index % 7) * w, top + (index / 7) * h, w, h};
}

int MonthGridView::cellAt(const QPoint& point) const {
    for (int i = 0; i < static_cast<int>(m_cells.size()); ++i)
        if (cellRect(i).contains(point)) return i;
    return -1;
}

void MonthGridView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const int w = width() / 7;
    painter.fillRect(QRect(0, 0, width(), headerHeight()), QColor(0xe8, 0xee, 0xf6));
    for (int d = 0; d < 7; ++d) {
        painter.setPen(d == 0 || d == 6 ? QColor(0xff, 0, 0) : palette().color(QPalette::Text));
        painter.drawText(QRect(d * w, 0, w, headerHeight()), Qt::AlignCenter, QString::fromUtf8(kWeekHeads[d]));
    }
    QFont dayFont = font();
    dayFont.setBold(true);
    dayFont.setPointSizeF(font().pointSizeF() * 1.15);
    QFont labelFont = font();
    labelFont.setPointSizeF(font().pointSizeF() * 0.8);
    for (int i = 0; i < static_cast<int>(m_cells.size()); ++i) {
        const MonthCell& cell = m_cells[i];
        const QRect r = cellRect(i).adjusted(1, 1, -1, -1);
        if (SameDay(cell.date, m_selected)) painter.fillRect(r, QColor(0xcc, 0xe0, 0xff));
        if (SameDay(cell.date, m_today)) {
            painter.setPen(QPen(QColor(0xd0, 0x30, 0x30), 1));
            painter.drawRect(r.adjusted(0, 0, -1, -1));
        }
        const bool weekend = i % 7 == 0 || i % 7 == 6;
        QColor ink = weekend ? QColor(0xff, 0, 0) : palette().color(QPalette::Text);
        if (!cell.inMonth) ink = QColor(0xa8, 0xa8, 0xa8);
        painter.setPen(ink);
        painter.setFont(dayFont);
        const QRect upper = m_lunarLabels ? r.adjusted(0, 0, 0, -r.height() / 2 + 2) : r;
        QString main = QString::number(cell.date.day);
        QString below = QString::fromStdString(cell.lunarLabel);
        bool belowMarked = cell.labelMarked;
        if (m_lunarFirst && cell.lunar) {
            main = QString::fromStdString(LunarDayName(cell.lunar->day));
            belowMarked = TermOfDay(cell.date.year, cell.date.month, cell.date.day) != 0;
            if (!belowMarked) below = QStringLiteral("%1月%2日").arg(cell.date.month).arg(cell.date.day);
        }
        painter.drawText(upper, Qt::AlignHCenter | (m_lunarLabels ? Qt::AlignBottom : Qt::AlignVCenter), main);
        if (!m_lunarLabels) continue;
        painter.setFont(labelFont);
        // Solar terms and first days of a month stand out from the plain day names.
        painter.setPen(!cell.inMonth         ? ink
                       : belowMarked      ? QColor(0x00, 0x80, 0x80)
                                          : QColor(0x60, 0x60, 0x60));
        painter.drawText(r.adjusted(0, r.height() / 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop, below);
    }
}

void MonthGridView::mousePressEvent(QMouseEvent* event) {
    const int index = cellAt(event->position().toPoint());
    if (index >= 0) emit cellClicked(m_cells[index].date);
}

} // namespace seldora::gui
