#pragma once
// "查看各名字属性": every stored name of the current surname, best score first, with the name actions,
// the two exports and the doors to the filter windows.
#include <QWidget>
#include <string>

class QLabel;
class QPushButton;

namespace seldora::gui {

struct AppContext;
class ResultList;

class AttributeWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "查看各名字属性";

    // Reads the stored names of `surname` (spaces removed) into the list.
    AttributeWindow(AppContext& context, const std::string& surname, QWidget* parent = nullptr);

    ResultList* list() const { return m_list; }
    // The buttons that open the two filter windows (connected by whoever opens this window).
    QPushButton* numerologyFilterButton() const { return m_numerologyFilter; }
    QPushButton* superFilterButton() const { return m_superFilter; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    AppContext& m_context;
    ResultList* m_list = nullptr;
    QLabel* m_count = nullptr;
    QPushButton* m_numerologyFilter = nullptr;
    QPushButton* m_superFilter = nullptr;
};

} // namespace seldora::gui
