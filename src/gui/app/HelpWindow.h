#pragma once
// The help centre: the page the program carries, shown in a browser pane that runs no scripts and opens
// nothing outside the page.
#include "core/app/HelpPage.h"

#include <QDialog>
#include <filesystem>

class QTextBrowser;

namespace seldora::gui {

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    // `dataDir` is named on the page, where it says where the data folder is.
    explicit HelpWindow(const std::filesystem::path& dataDir, QWidget* parent = nullptr);
    void showTopic(HelpTopic topic);
    QTextBrowser* browser() const { return m_browser; }

private:
    QTextBrowser* m_browser = nullptr;
};

} // namespace seldora::gui
