#include "gui/app/HelpWindow.h"

#include "core/app/EmbeddedData.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace seldora::gui {

HelpWindow::HelpWindow(const std::filesystem::path& dataDir, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("帮助中心"));
    setWindowTitle(QStringLiteral("帮助中心"));
    resize(640, 560);
    m_browser = new QTextBrowser;
    m_browser->setObjectName(QStringLiteral("帮助页面"));
    m_browser->setOpenExternalLinks(false);
    m_browser->setHtml(QString::fromStdString(HelpPageHtml(EmbeddedHelpPage(), dataDir)));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
}

void HelpWindow::showTopic(HelpTopic topic) {
    show();
    raise();
    activateWindow();
    m_browser->scrollToAnchor(QString::fromStdString(HelpAnchor(topic)));
}

} // namespace seldora::gui
