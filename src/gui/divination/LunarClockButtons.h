#pragma once
// A push button of the lunar clock tool, named after its caption so that tests find it.
#include <QPushButton>

namespace seldora::gui {

inline QPushButton* CaptionedButton(const char* caption) {
    auto* button = new QPushButton(QString::fromUtf8(caption));
    button->setObjectName(QString::fromUtf8(caption));
    return button;
}

} // namespace seldora::gui
