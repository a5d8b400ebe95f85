#include "gui/ziwei/ZiWeiChartView.h"

#include "core/text/Utf8.h"
#include "core/ziwei/ZiWeiHints.h"
#include "core/ziwei/ZiWeiRendering.h"

#include <QHelpEvent>
#include <QToolTip>

#include <QPagedPaintDevice>
#include <QPainter>

namespace seldora::gui {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Grid places (column, row) of the palaces by branch 子 … 亥: 巳 午 未 申 on top, 辰 酉 and 卯 戌 at the sides,
// 寅 丑 子 亥 at the bottom.
constexpr QPoint kPlaces[12] = {{2, 3}, {1, 3}, {0, 3}, {0, 2}, {0, 1}, {0, 0},
                                {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}};

const QColor kInk(0x30, 0x30, 0x30);
const QColor kGrid(0x55, 0x55, 0x55);
const QColor kMuted(0x80, 0x80, 0x80);
const QColor kMainStar(0x6a, 0x1b, 0x9a);
const QColor kHelperStar(0x1f, 0x3a, 0x93);
const QColor kMinorStar(0x55, 0x55, 0x55);
const QColor kLifePalace(0xff, 0xf6, 0xd6);
const QColor kBody(0xc6, 0x28, 0x28);

QColor TransformationColour(const std::string& mark) {
    if (mark == "禄") return {0x1a, 0x7f, 0x37};
    if (mark == "权") return {0x82, 0x50, 0xdf};
    if (mark == "科") return {0x09, 0x69, 0xda};
    return {0xcf, 0x22, 0x2e}; // 忌
}

QColor BrightnessColour(const std::string& mark) {
    if (mark == "庙") return {0xc6, 0x28, 0x28};
    if (mark == "旺") return {0xe0, 0x6c, 0x00};
    if (mark == "平") return {0x70, 0x70, 0x70};
    return {0x2b, 0x4c, 0x9c}; // 陷
}

QFont ChartFont(qreal pixels, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Serif CJK SC")});
    font.setPixelSize(std::max(1, qRound(pixels)));
    font.setBold(bold);
    return font;
}

std::string Plain(const std::string& text) { return RemoveSpaces(Trim(text)); }

// A character in a filled rounded square: the four transformations.
void DrawBadge(QPainter& p, const QRectF& box, const QString& text, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const qreal inset = box.width() * 0.06;
    p.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), box.width() * 0.18, box.width() * 0.18);
    p.setPen(Qt::white);
    p.setFont(ChartFont(box.width() * 0.72, true));
    p.drawText(box, Qt::AlignCenter, text);
}

void DrawStarColumn(QPainter& p, const QRectF& column, qreal glyph, const ZiWeiStar& star, int number) {
    const QColor colour = number <= 14 ? kMainStar : number <= 26 ? kHelperStar : kMinorStar;
    p.setFont(ChartFont(glyph, number <= 14));
    qreal y = column.top();
    for (const std::string& c : Utf8Characters(star.name)) {
        p.setPen(colour);
        p.drawText(QRectF(column.left(), y, column.width(), glyph * 1.1), Qt::AlignCenter, Q(c));
        y += glyph * 1.1;
    }
    p.setFont(ChartFont(glyph * 0.9, true));
    if (!star.transformation.empty()) {
        const qreal side = std::min(column.width(), glyph * 1.1);
        DrawBadge(p, QRectF(column.center().x() - side / 2, y, side, side), Q(star.transformation),
                  TransformationColour(star.transformation));
        y += glyph * 1.15;
    }
    const std::string bright = Plain(star.brightness);
    if (!bright.empty()) {
        p.setPen(BrightnessColour(bright));
        p.drawText(QRectF(column.left(), y, column.width(), glyph * 1.1), Qt::AlignCenter, Q(bright));
    }
}

void DrawPalace(QPainter& p, const QRectF& r, const ZiWeiChart& c, int branch) {
    const PalaceCell& cell = c.cell(branch);
    p.setPen(QPen(kGrid, std::max(1.0, r.width() / 180)));
    p.setBrush(branch == c.mingPalace ? kLifePalace : QColor(Qt::white));
    p.drawRect(r);

    const qreal pad = r.width() * 0.03;
    const QRectF inner = r.adjusted(pad, pad, -pad, -pad);
    const qreal band = inner.height() * 0.30;
    const QRectF starArea(inner.left(), inner.top(), inner.width(), inner.height() - band);

    // Columns of at least a tenth of the width; a crowded palace narrows them so that every star shows.
    const int count = static_cast<int>(cell.stars.size());
    const qreal columnWidth = inner.width() / std::max(count, 10);
    const qreal glyph = std::min(columnWidth * 0.8, starArea.height() / 4.6);
    for (int i = 0; i < count; ++i) {
        const QRectF column(starArea.left() + i * columnWidth, starArea.top(), columnWidth, starArea.height());
        DrawStarColumn(p, column, glyph, c.star(cell.stars[i]), cell.stars[i]);
    }

    // The band: ring labels at the left, palace name and period in the middle, stage and stem-branch at the right.
    const QRectF bandRect(inner.left(), inner.bottom() - band, inner.width(), band);
    const qreal small = band * 0.30;
    p.setPen(kMuted);
    p.setFont(ChartFont(small));
    const QRectF left(bandRect.left(), bandRect.top(), bandRect.width() * 0.25, bandRect.height());
    p.drawText(left, Qt::AlignLeft | Qt::AlignTop, Q(Plain(cell.field(16))));
    p.drawText(left, Qt::AlignLeft | Qt::AlignBottom, Q(Plain(cell.field(17))));
    const QRectF right(bandRect.right() - bandRect.width() * 0.25, bandRect.top(), bandRect.width() * 0.25,
                       bandRect.height());
    p.drawText(right, Qt::AlignRight | Qt::AlignTop, Q(Plain(cell.field(15))));
    p.setPen(kInk);
    p.setFont(ChartFont(small * 1.15, true));
    const std::string stem = StemText(std::atoi(cell.field(1).c_str()));
    p.drawText(right, Qt::AlignRight | Qt::AlignBottom, Q(stem + BranchText(branch)));

    const QRectF middle(left.right(), bandRect.top(), right.left() - left.right(), bandRect.height());
    const int k = WrapBranch(branch - c.mingPalace + 1) - 1;
    QString name = Q(Plain(PalaceName(k)));
    p.setFont(ChartFont(band * 0.36, true));
    p.setPen(branch == c.mingPalace ? kBody : kInk);
    if (branch == c.bodyPalace) name += QStringLiteral("·身");
    p.drawText(middle, Qt::AlignHCenter | Qt::AlignTop, name);
    p.setFont(ChartFont(small));
    p.setPen(kMuted);
    p.drawText(middle, Qt::AlignHCenter | Qt::AlignBottom, Q(Trim(cell.field(3))));
}

void DrawCentre(QPainter& p, const QRectF& r, const ZiWeiChart& c) {
    p.setPen(QPen(kGrid, std::max(1.0, r.width() / 360)));
    p.setBrush(QColor(0xfa, 0xfa, 0xfa));
    p.drawRect(r);
    const std::vector<std::string> lines = {
        "阳历　" + ZiWeiSolarText(c),
        "阴历　" + Trim(ZiWeiLunarText(c)),
        "四柱　" + Trim(ZiWeiPillarsText(c).substr(std::string("四柱  ").size())),
        ZiWeiGenderLabel(c) + "　" + c.bureau,
        "命主　" + Plain(c.mingZhu) + "　　身主　" + Plain(c.shenZhu),
        std::string("正空　") + BranchText(c.zhengKong) + "　　傍空　" + BranchText(c.pangKong),
    };
    const qreal line = r.height() / 11;
    p.setPen(kInk);
    p.setFont(ChartFont(line * 0.75, true));
    p.drawText(QRectF(r.left(), r.top() + line * 0.6, r.width(), line * 1.2), Qt::AlignCenter,
               QStringLiteral("紫微斗数排盘参考"));
    p.setFont(ChartFont(line * 0.55));
    for (size_t i = 0; i < lines.size(); ++i)
        p.drawText(QRectF(r.left(), r.top() + line * (2.3 + i * 1.1), r.width(), line), Qt::AlignCenter, Q(lines[i]));

    // A legend of the colours.
    const qreal key = line * 0.6;
    const std::vector<std::pair<std::string, QColor>> marks = {
        {"禄", TransformationColour("禄")}, {"权", TransformationColour("权")}, {"科", TransformationColour("科")},
        {"忌", TransformationColour("忌")}, {"庙", BrightnessColour("庙")},    {"旺", BrightnessColour("旺")},
        {"平", BrightnessColour("平")},     {"陷", BrightnessColour("陷")}};
    qreal x = r.center().x() - marks.size() * key * 1.5 / 2;
    const qreal y = r.bottom() - line * 1.4;
    p.setFont(ChartFont(key * 0.85, true));
    for (size_t i = 0; i < marks.size(); ++i, x += key * 1.5) {
        const QRectF box(x, y, key, key);
        if (i < 4) {
            DrawBadge(p, box, Q(marks[i].first), marks[i].second);
        } else {
            p.setPen(marks[i].second);
            p.drawText(box, Qt::AlignCenter, Q(marks[i].first));
        }
    }
}

} // namespace

ZiWeiChartView::ZiWeiChartView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("紫微图形盘"));
    setMinimumSize(480, 380);
}

void ZiWeiChartView::setChart(const ZiWeiChart& chart) {
    m_chart = chart;
    update();
}

void ZiWeiChartView::Paint(QPainter& p, const QRectF& area, const ZiWeiChart& c) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal w = area.width() / 4, h = area.height() / 4;
    for (int branch = 1; branch <= 12; ++branch) {
        const QPoint at = kPlaces[branch - 1];
        DrawPalace(p, QRectF(area.left() + at.x() * w, area.top() + at.y() * h, w, h), c, branch);
    }
    DrawCentre(p, QRectF(area.left() + w, area.top() + h, 2 * w, 2 * h), c);
    p.restore();
}

bool ZiWeiChartView::printTo(QPagedPaintDevice& device) const {
    if (!m_chart) return false;
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // The chart keeps a landscape shape of 5:4 in the middle of the page.
    const QRectF page = painter.viewport();
    QSizeF size(page.width(), page.width() * 0.8);
    if (size.height() > page.height()) size = QSizeF(page.height() * 1.25, page.height());
    const QRectF area(page.center().x() - size.width() / 2, page.top(), size.width(), size.height());
    Paint(painter, area, *m_chart);
    return painter.end();
}

QString ZiWeiChartView::toolTipAt(const QPoint& at) const {
    if (!m_chart) return {};
    const QRectF area = QRectF(rect()).adjusted(6, 6, -6, -6);
    if (!area.contains(at)) return {};
    const int column = std::clamp(static_cast<int>((at.x() - area.left()) / (area.width() / 4)), 0, 3);
    const int row = std::clamp(static_cast<int>((at.y() - area.top()) / (area.height() / 4)), 0, 3);
    for (int branch = 1; branch <= 12; ++branch)
        if (kPlaces[branch - 1] == QPoint(column, row)) return Q(ZiWeiPalaceHint(*m_chart, branch));
    return QString::fromUtf8(ZiWeiCentreHint());
}

bool ZiWeiChartView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = toolTipAt(help->pos());
    if (tip.isEmpty()) QToolTip::hideText();
    else QToolTip::showText(help->globalPos(), tip, this);
    return true;
}

void ZiWeiChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_chart) {
        painter.setPen(kMuted);
        painter.setFont(ChartFont(16));
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("选择出生时间后点击“确定”排盘"));
        return;
    }
    Paint(painter, QRectF(rect()).adjusted(6, 6, -6, -6), *m_chart);
}

} // namespace seldora::gui
