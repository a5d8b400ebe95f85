#include "gui/divination/PageTextBox.h"

#include <QFontDatabase>

namespace seldora::gui {

QPlainTextEdit* NewPageTextBox(const QString& objectName, QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(objectName);
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // A CJK monospaced face draws a Chinese character exactly two columns wide.
    font.setFamilies({QStringLiteral("Noto Sans Mono CJK SC"), font.family()});
    box->setFont(font);
    return box;
}

void ShowPageText(QPlainTextEdit* box, std::string_view text) {
    box->setPlainText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
                          .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box->moveCursor(QTextCursor::Start);
}

} // namespace seldora::gui
