#pragma once
// Page 6 "6组合模式": the user's own characters, every ordered pair of them after the surname, scored,
// listed and stored with the mode text "组合". The run works on a thread of its own.
#include "gui/app/AppContext.h"

#include <QObject>

class QLineEdit;
class QPushButton;

namespace seldora::gui {

class BadNameOption;
class MainWindow;
class PairingWorker;
class ResultList;

class CombinationPage : public QObject {
    Q_OBJECT
public:
    explicit CombinationPage(MainWindow& window);

    // The button "生成名字": refused (with the reason) when the surname cannot make a name.
    void start();

    ResultList* list() const { return m_list; }
    QLineEdit* input() const { return m_input; }
    QPushButton* generateButton() const { return m_generate; }
    BadNameOption* badNames() const { return m_badNames; }
    bool running() const;

signals:
    void runningChanged(bool running);

private:
    PairingWorker* m_worker = nullptr;
    QLineEdit* m_input = nullptr;
    QPushButton* m_generate = nullptr;
    ResultList* m_list = nullptr;
    BadNameOption* m_badNames = nullptr;
};

} // namespace seldora::gui
