#pragma once
// "查看各名字属性": every stored name of the current surname, best score first, with the name actions,
// the two exports and the doors to the filter windows. The list fills in small steps so the window
// stays usable while a long list arrives.
#include "core/db/NameRecord.h"

#include <QTimer>
#include <QWidget>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;

namespace seldora::gui {

struct AppContext;
class ResultList;

class AttributeWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "查看各名字属性";
    static constexpr int kRowsPerStep = 250;

    // Reads the stored names of `surname` (spaces removed) and starts filling the list.
    AttributeWindow(AppContext& context, const std::string& surname, QWidget* parent = nullptr);

    ResultList* list() const { return m_list; }
    bool filling() const { return m_next < m_records.size(); }
    // The buttons that open the two filter windows (connected by whoever opens this window).
    QPushButton* numerologyFilterButton() const { return m_numerologyFilter; }
    QPushButton* superFilterButton() const { return m_superFilter; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fillStep();

    AppContext& m_context;
    ResultList* m_list = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_count = nullptr;
    QPushButton* m_numerologyFilter = nullptr;
    QPushButton* m_superFilter = nullptr;
    std::vector<NameRecord> m_records;
    size_t m_next = 0;
    QTimer m_timer;
};

} // namespace seldora::gui
