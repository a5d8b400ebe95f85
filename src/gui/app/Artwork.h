#pragma once
// The pictures of the main window, drawn by the program itself: its icon (a seal with 名) and the
// background picture (far hills and a plum branch in the theme's ink, faint behind the pages).
#include "core/app/Theme.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace seldora::gui {

QIcon DrawAppIcon();

// The picture of `size` in the theme's colours, fully opaque: the window colour with the ink laid over it at
// no more than the theme's ink opacity.
QImage DrawBackgroundPicture(QSize size, const Theme& theme);

// The main window's central area: paints the background picture of the current theme under the pages.
class Backdrop : public QWidget {
    Q_OBJECT
public:
    explicit Backdrop(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    int m_pictureTheme = -1;
};

} // namespace seldora::gui
