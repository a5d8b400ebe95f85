#pragma once
// What the program asks of the user or the desktop, so that the logic behind a window runs without one.
// The GUI implements it with real dialogs; tests use a fake that records and pre-answers.
#include <optional>
#include <string>

namespace seldora {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void message(const std::string& text, const std::string& title = {}) = 0;
    // A message that does not wait for its OK: the caller goes on at once (a clock keeps ticking) and several
    // may be open together; where nothing waits anyway, an ordinary message.
    virtual void notice(const std::string& text, const std::string& title) { message(text, title); }
    // A message with the warning icon; where there are no icons, an ordinary message.
    virtual void warning(const std::string& text, const std::string& title) { message(text, title); }
    // OK/Cancel; true for OK.
    virtual bool confirm(const std::string& text, const std::string& title) = 0;
    virtual std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                             const std::string& initial = {}) = 0;
    virtual std::optional<std::string> saveFile(const std::string& title, const std::string& suggestedName,
                                                const std::string& filter) = 0;
    virtual void setClipboard(const std::string& text) = 0;
    virtual void openUrl(const std::string& url) = 0;
};

} // namespace seldora
