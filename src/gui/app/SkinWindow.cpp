#include "gui/app/SkinWindow.h"

#include "gui/app/ThemeSwitcher.h"

#include <QGridLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace seldora::gui {

namespace {

// A small sample of the theme beside its number: the toolbar colour over the window colour.
QIcon Swatch(const Theme& theme) {
    QPixmap pixmap(28, 20);
    pixmap.fill(ToQColor(theme.window));
    QPainter painter(&pixmap);
    painter.fillRect(QRect(0, 0, 28, 8), ToQColor(theme.bar));
    painter.fillRect(QRect(4, 11, 20, 6), ToQColor(theme.chunk));
    painter.setPen(ToQColor(theme.border));
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

} // namespace

SkinWindow::SkinWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("更换皮肤"));
    setWindowTitle(QStringLiteral("更换皮肤"));
    resize(441, 263);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(10);
    constexpr int kColumns = 3;
    for (int i = 1; i <= kSkinButtonCount; ++i) {
        const Theme& theme = Themes()[static_cast<size_t>(i)];
        auto* button = new QPushButton(Swatch(theme), QString::number(i));
        button->setObjectName(QStringLiteral("皮肤%1").arg(i));
        button->setToolTip(QString::fromStdString(theme.name));
        button->setIconSize(QSize(28, 20));
        button->setAutoDefault(false);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        connect(button, &QPushButton::clicked, this, [i] { ApplyTheme(i); });
        grid->addWidget(button, (i - 1) / kColumns, (i - 1) % kColumns);
    }
}

} // namespace seldora::gui
