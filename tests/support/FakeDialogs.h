#pragma once
// Records every message and answers questions from a queue of prepared answers.
#include "core/app/Dialogs.h"

#include <deque>
#include <string>
#include <vector>

namespace seldora::test {

class FakeDialogs : public Dialogs {
public:
    struct Shown {
        std::string text, title;
        bool warning = false;
    };
    std::vector<Shown> messages;
    std::deque<bool> confirmAnswers;                 // default OK when empty
    std::deque<std::optional<std::string>> inputAnswers; // default cancel when empty
    std::deque<std::optional<std::string>> saveAnswers;  // default cancel when empty
    std::string clipboard;
    std::vector<std::string> openedUrls;

    void message(const std::string& text, const std::string& title) override { messages.push_back({text, title}); }
    void warning(const std::string& text, const std::string& title) override {
        messages.push_back({text, title, true});
    }
    bool confirm(const std::string& text, const std::string& title) override {
        messages.push_back({text, title});
        if (confirmAnswers.empty()) return true;
        bool a = confirmAnswers.front();
        confirmAnswers.pop_front();
        return a;
    }
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string&) override {
        messages.push_back({prompt, title});
        return pop(inputAnswers);
    }
    std::optional<std::string> saveFile(const std::string& title, const std::string&, const std::string&) override {
        messages.push_back({"", title});
        return pop(saveAnswers);
    }
    void setClipboard(const std::string& text) override { clipboard = text; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }

    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const auto& m : messages) t.push_back(m.text);
        return t;
    }

private:
    static std::optional<std::string> pop(std::deque<std::optional<std::string>>& q) {
        if (q.empty()) return std::nullopt;
        auto a = q.front();
        q.pop_front();
        return a;
    }
};

} // namespace seldora::test
