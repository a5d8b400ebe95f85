#pragma once
// The skin window "更换皮肤": twelve numbered buttons, each putting its theme on every window at once.
#include <QDialog>

namespace seldora::gui {

class SkinWindow : public QDialog {
    Q_OBJECT
public:
    explicit SkinWindow(QWidget* parent = nullptr);
};

} // namespace seldora::gui
