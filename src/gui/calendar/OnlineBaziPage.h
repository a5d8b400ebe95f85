#pragma once
// Page 2 of the main window: the online bazi query. A name and birth moment go to the bazi service; the
// analysis comes back with the name's score in place of the service's disclaimer and shows in the page's
// HTML view ("scbz.htm"). The two buttons send the same request, once or twice.
#include "core/divination/OnlineLookups.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace seldora::gui {

class LocalPageBrowser;
class LookupService;
class MainWindow;

class OnlineBaziPage : public QWidget {
    Q_OBJECT
public:
    OnlineBaziPage(MainWindow& window, LookupService& lookups, QWidget* parent = nullptr);

    // The query as the boxes hold it now.
    BaziQuery query() const;
    // Checks the names (a message and the focus on a failure), then sends off the window's thread.
    void ask(BaziButton button);

    QPushButton* button(BaziButton which) const { return which == BaziButton::Twice ? m_twice : m_once; }
    LocalPageBrowser* view() const { return m_view; }

private:
    void show(BaziButton button, const BaziQuery& query, const std::string& answer);

    MainWindow& m_window;
    LookupService& m_lookups;
    QLineEdit* m_surname = nullptr;
    QLineEdit* m_given = nullptr;
    QComboBox* m_gender = nullptr;
    QComboBox* m_year = nullptr;
    QComboBox* m_month = nullptr;
    QComboBox* m_day = nullptr;
    QComboBox* m_hour = nullptr;
    QComboBox* m_minute = nullptr;
    QPushButton* m_twice = nullptr;
    QPushButton* m_once = nullptr;
    LocalPageBrowser* m_view = nullptr;
};

OnlineBaziPage* AttachOnlineBaziPage(MainWindow& window);

} // namespace seldora::gui
