#pragma once
// Page 6 "6组合模式": the user's own characters, every ordered pair of them after the surname, scored,
// listed and stored with the mode text "组合". The run works on a thread of its own.
#include "gui/app/AppContext.h"

#include <QObject>
#include <functional>
#include <string>

class QLineEdit;
class QPushButton;

namespace seldora::gui {

class MainWindow;
class PairingWorker;
class ResultList;

class CombinationPage : public QObject {
    Q_OBJECT
public:
    explicit CombinationPage(MainWindow& window);

    // The button "生成名字": refused (with the reason) when the surname cannot make a name.
    void start();
    // A check of each full name before it is judged; a name it refuses is neither listed nor stored.
    void setNameFilter(std::function<bool(const std::string& fullName)> accept) { m_accept = std::move(accept); }

    ResultList* list() const { return m_list; }
    QLineEdit* input() const { return m_input; }
    QPushButton* generateButton() const { return m_generate; }
    bool running() const;

signals:
    void runningChanged(bool running);

private:
    MainWindow& m_window;
    PairingWorker* m_worker = nullptr;
    QLineEdit* m_input = nullptr;
    QPushButton* m_generate = nullptr;
    ResultList* m_list = nullptr;
    std::function<bool(const std::string&)> m_accept;
};

} // namespace seldora::gui
