#pragma once
// The read-only multi-line boxes of the fun-tools pages: the core's texts break lines with CR LF, the box
// with LF; CJK text in a monospaced face so that the tables keep their columns.
#include <QPlainTextEdit>
#include <string_view>

namespace seldora::gui {

QPlainTextEdit* NewPageTextBox(const QString& objectName, QWidget* parent = nullptr);

// Puts a CR LF text into the box and scrolls to its top.
void ShowPageText(QPlainTextEdit* box, std::string_view text);

} // namespace seldora::gui
