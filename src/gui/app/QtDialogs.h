#pragma once
// The dialogs of the desktop: message boxes, the input box, the save-file dialog, the clipboard, the browser.
#include "core/app/Dialogs.h"

#include <QPointer>
#include <QWidget>

namespace seldora::gui {

// The title of message boxes that have none of their own.
inline constexpr const char* kProgramName = "Norvel取名软件";

class QtDialogs : public Dialogs {
public:
    // Dialogs open over the active window of the program, or over `parent` when none is active.
    explicit QtDialogs(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    void message(const std::string& text, const std::string& title = {}) override;
    void notice(const std::string& text, const std::string& title) override;
    void warning(const std::string& text, const std::string& title) override;
    bool confirm(const std::string& text, const std::string& title) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& initial = {}) override;
    std::optional<std::string> saveFile(const std::string& title, const std::string& suggestedName,
                                        const std::string& filter) override;
    void setClipboard(const std::string& text) override;
    void openUrl(const std::string& url) override;

private:
    QWidget* parentWidget() const;
    QPointer<QWidget> m_parent;
};

} // namespace seldora::gui
