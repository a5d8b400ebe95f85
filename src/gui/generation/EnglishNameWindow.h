#pragma once
// The English-name window "取英文名": for a Chinese given name, every English name of the boys' or the
// girls' list that starts with the first letter of the given name's pinyin, one line each with its Chinese
// transcription, origin and meaning. Nothing is scored or stored.
#include <QWidget>

class QLineEdit;
class QListWidget;
class QRadioButton;

namespace seldora::gui {

struct AppContext;

class EnglishNameWindow : public QWidget {
    Q_OBJECT
public:
    // Starts with the surname of the baby profile; destroys itself when closed.
    EnglishNameWindow(AppContext& context, QWidget* mainWindow);
    ~EnglishNameWindow() override;

    // "生成": fills the list; the same press twice gives the same list.
    void generate();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    AppContext& m_context;
    QWidget* m_mainWindow;
    QLineEdit* m_surname = nullptr;
    QLineEdit* m_given = nullptr;
    QRadioButton* m_boy = nullptr;
    QRadioButton* m_girl = nullptr;
    QListWidget* m_list = nullptr;
};

} // namespace seldora::gui
