#pragma once
// Dialogs for the command line: messages go to standard error, questions take their default answer.
#include "core/app/Dialogs.h"

#include <ostream>
#include <vector>

namespace seldora::cli {

class ConsoleDialogs : public Dialogs {
public:
    explicit ConsoleDialogs(std::ostream& err) : m_err(err) {}
    void message(const std::string& text, const std::string&) override { m_err << text << "\n"; }
    bool confirm(const std::string& text, const std::string&) override {
        m_err << text << "\n";
        return true;
    }
    std::optional<std::string> input(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> saveFile(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    void setClipboard(const std::string&) override {}
    void openUrl(const std::string&) override {}

private:
    std::ostream& m_err;
};

} // namespace seldora::cli
