#include "gui/app/QtDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QUrl>

namespace seldora::gui {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
// A box without a title of its own carries the program's name.
QString Title(const std::string& title) { return title.empty() ? QString::fromUtf8(kProgramName) : Q(title); }

// A modal box closes back onto the window it was opened over: without this the window system may hand the focus
// to the main window and bury a filter or favourites window behind it.
class ReturnsTo {
public:
    explicit ReturnsTo(QWidget* window) : m_window(window) {}
    ~ReturnsTo() {
        if (!m_window || !m_window->isVisible()) return;
        m_window->raise();
        m_window->activateWindow();
    }
    QWidget* window() const { return m_window; }
    ReturnsTo(const ReturnsTo&) = delete;
    ReturnsTo& operator=(const ReturnsTo&) = delete;

private:
    QPointer<QWidget> m_window;
};
} // namespace

QWidget* QtDialogs::parentWidget() const {
    // Over the window the user is working in, so that closing the box leaves that window in front.
    if (QWidget* active = QApplication::activeWindow()) return active;
    return m_parent;
}

void QtDialogs::message(const std::string& text, const std::string& title) {
    const ReturnsTo back(parentWidget());
    QMessageBox::information(back.window(), Title(title), Q(text));
}

void QtDialogs::notice(const std::string& text, const std::string& title) {
    auto* box = new QMessageBox(QMessageBox::Information, Q(title), Q(text), QMessageBox::Ok, parentWidget());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void QtDialogs::warning(const std::string& text, const std::string& title) {
    const ReturnsTo back(parentWidget());
    QMessageBox::warning(back.window(), Title(title), Q(text));
}

bool QtDialogs::confirm(const std::string& text, const std::string& title) {
    const ReturnsTo back(parentWidget());
    return QMessageBox::question(back.window(), Title(title), Q(text), QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Ok) == QMessageBox::Ok;
}

std::optional<std::string> QtDialogs::input(const std::string& prompt, const std::string& title,
                                            const std::string& initial) {
    const ReturnsTo back(parentWidget());
    bool ok = false;
    const QString answer =
        QInputDialog::getText(back.window(), Title(title), Q(prompt), QLineEdit::Normal, Q(initial), &ok);
    if (!ok) return std::nullopt;
    return answer.toStdString();
}

std::optional<std::string> QtDialogs::saveFile(const std::string& title, const std::string& suggestedName,
                                               const std::string& filter) {
    const ReturnsTo back(parentWidget());
    const QString path = QFileDialog::getSaveFileName(back.window(), Q(title), Q(suggestedName), Q(filter));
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
