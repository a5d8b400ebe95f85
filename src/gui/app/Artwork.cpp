#include "gui/app/Artwork.h"

#include "gui/app/ThemeSwitcher.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace seldora::gui {

namespace {

// A range of hills along the bottom: a smooth line through `peaks` (x and height as fractions of the size).
void DrawHills(QPainter& painter, QSizeF size, std::initializer_list<QPointF> peaks, double opacity) {
    QPainterPath path(QPointF(0, size.height()));
    QPointF previous(0, size.height());
    for (const QPointF& peak : peaks) {
        const QPointF at(peak.x() * size.width(), size.height() * (1.0 - peak.y()));
        const double middle = (previous.x() + at.x()) / 2;
        path.cubicTo(QPointF(middle, previous.y()), QPointF(middle, at.y()), at);
        previous = at;
    }
    path.lineTo(size.width(), size.height());
    path.closeSubpath();
    painter.setOpacity(opacity);
    painter.fillPath(path, painter.brush());
}

void DrawBlossom(QPainter& painter, QPointF centre, double radius) {
    for (int i = 0; i < 5; ++i) {
        const double angle = qDegreesToRadians(72.0 * i - 90);
        const QPointF petal = centre + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.55;
        painter.drawEllipse(petal, radius * 0.5, radius * 0.5);
    }
}

// A plum branch reaching in from the top right corner.
void DrawPlumBranch(QPainter& painter, QSizeF size, const QColor& ink) {
    const double unit = std::min(size.width(), size.height()) / 6.0;
    const QPointF root(size.width(), unit * 0.3);
    QPainterPath branch(root);
    const QPointF elbow = root + QPointF(-unit * 1.6, unit * 0.9);
    const QPointF tip = root + QPointF(-unit * 3.2, unit * 0.6);
    branch.quadTo(root + QPointF(-unit * 0.8, unit * 0.9), elbow);
    branch.quadTo(elbow + QPointF(-unit * 0.8, -unit * 0.1), tip);
    QPainterPath twig(elbow);
    const QPointF twigTip = elbow + QPointF(-unit * 0.5, unit * 1.1);
    twig.quadTo(elbow + QPointF(0, unit * 0.6), twigTip);

    painter.setOpacity(0.8);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, unit * 0.09, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(branch);
    painter.setPen(QPen(ink, unit * 0.05, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(twig);

    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.setOpacity(0.55);
    for (double t : {0.25, 0.55, 0.8}) DrawBlossom(painter, branch.pointAtPercent(t), unit * 0.28);
    DrawBlossom(painter, twigTip, unit * 0.22);
    painter.setOpacity(1.0);
    for (double t : {0.4, 0.95}) painter.drawEllipse(branch.pointAtPercent(t), unit * 0.09, unit * 0.09);
}

} // namespace

QIcon DrawAppIcon() {
    QIcon icon;
    for (int side : {16, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const double s = side / 64.0;
        // A square seal in cinnabar, its white frame broken at one corner as on a worn stone.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xb3, 0x26, 0x1e));
        painter.drawRoundedRect(QRectF(2 * s, 2 * s, 60 * s, 60 * s), 9 * s, 9 * s);
        if (side >= 32) {
            QPen frame(Qt::white, 2.5 * s);
            frame.setCapStyle(Qt::FlatCap);
            painter.setPen(frame);
            painter.setBrush(Qt::NoBrush);
            QPainterPath path(QPointF(20 * s, 8 * s));
            path.lineTo(56 * s, 8 * s);
            path.lineTo(56 * s, 56 * s);
            path.lineTo(8 * s, 56 * s);
            path.lineTo(8 * s, 16 * s);
            painter.drawPath(path);
        }
        QFont font(QStringLiteral("Noto Serif CJK SC"));
        font.setPixelSize(static_cast<int>((side >= 32 ? 38 : 50) * s));
        font.setWeight(QFont::Black);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(0, -1 * s, side, side), Qt::AlignCenter, QStringLiteral("名"));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QImage DrawBackgroundPicture(QSize size, const Theme& theme) {
    const QColor ink = ToQColor(theme.ink);
    // The ink goes on a layer of its own first, so overlapping strokes never add up beyond the layer's
    // opacity; the layer then goes on the window colour at the theme's ink opacity.
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        const QSizeF s = size;
        DrawHills(painter, s, {{0.12, 0.16}, {0.34, 0.26}, {0.58, 0.17}, {0.8, 0.3}, {1.0, 0.2}}, 0.35);
        DrawHills(painter, s, {{0.2, 0.1}, {0.45, 0.15}, {0.7, 0.08}, {0.9, 0.13}, {1.0, 0.09}}, 0.65);
        DrawHills(painter, s, {{0.3, 0.05}, {0.6, 0.07}, {1.0, 0.04}}, 1.0);
        painter.setOpacity(0.3);
        const double moon = std::min(s.width(), s.height()) * 0.07;
        painter.drawEllipse(QPointF(s.width() * 0.16, s.height() * 0.3), moon, moon);
        DrawPlumBranch(painter, s, ink);
    }
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(ToQColor(theme.window));
    QPainter painter(&picture);
    painter.setOpacity(theme.inkOpacity);
    painter.drawImage(0, 0, layer);
    return picture;
}

Backdrop::Backdrop(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("背景图片")); }

void Backdrop::paintEvent(QPaintEvent*) {
    if (m_picture.size() != size() || m_pictureTheme != CurrentThemeIndex()) {
        m_picture = QPixmap::fromImage(DrawBackgroundPicture(size(), CurrentTheme()));
        m_pictureTheme = CurrentThemeIndex();
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

} // namespace seldora::gui
