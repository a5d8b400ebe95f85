#pragma once
// The dictionary group of the fun-tools page: a character box, the button "查字典" and a browser pane.
#include <QGroupBox>

class QLineEdit;

namespace seldora::gui {

struct AppContext;
class LocalPageBrowser;

class DictionaryLookupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit DictionaryLookupBox(AppContext& context, QWidget* parent = nullptr);

    void lookUp();
    QLineEdit* characterBox() const { return m_character; }
    LocalPageBrowser* browser() const { return m_browser; }

private:
    AppContext& m_context;
    QLineEdit* m_character = nullptr;
    LocalPageBrowser* m_browser = nullptr;
};

} // namespace seldora::gui
