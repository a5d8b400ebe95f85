#include "gui/app/QtDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

namespace seldora::gui {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

QWidget* QtDialogs::parentWidget() const { return m_parent ? m_parent.data() : QApplication::activeWindow(); }

void QtDialogs::message(const std::string& text, const std::string& title) {
    QMessageBox::information(parentWidget(), Q(title), Q(text));
}

void QtDialogs::notice(const std::string& text, const std::string& title) {
    auto* box = new QMessageBox(QMessageBox::Information, Q(title), Q(text), QMessageBox::Ok, parentWidget());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void QtDialogs::warning(const std::string& text, const std::string& title) {
    QMessageBox::warning(parentWidget(), Q(title), Q(text));
}

bool QtDialogs::confirm(const std::string& text, const std::string& title) {
    return QMessageBox::question(parentWidget(), Q(title), Q(text), QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Ok) == QMessageBox::Ok;
}

std::optional<std::string> QtDialogs::input(const std::string& prompt, const std::string& title,
                                            const std::string& initial) {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(parentWidget(), Q(title), Q(prompt), QLineEdit::Normal, Q(initial), &ok);
    if (!ok) return std::nullopt;
    return answer.toStdString();
}

std::optional<std::string> QtDialogs::saveFile(const std::string& title, const std::string& suggestedName,
                                               const std::string& filter) {
    const QString path = QFileDialog::getSaveFileName(parentWidget(), Q(title), Q(suggestedName), Q(filter));
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

void QtDialogs::setClipboard(const std::string& text) { QGuiApplication::clipboard()->setText(Q(text)); }

void QtDialogs::openUrl(const std::string& url) {
    // Local paths open as files; everything else as the address it is.
    const QString target = Q(url);
    const QUrl parsed = QUrl::fromUserInput(target);
    QDesktopServices::openUrl(parsed);
}

} // namespace seldora::gui
