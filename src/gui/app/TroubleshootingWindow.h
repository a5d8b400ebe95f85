#pragma once
// The troubleshooting centre "异常处理中心": four pages of advice. A double click on the red text of the
// first page asks for a fresh database at the next start; the links open the help centre.
#include "core/app/HelpPage.h"
#include "gui/app/AppContext.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QTabWidget;

namespace seldora::gui {

class HelpWindow;

class TroubleshootingWindow : public QDialog {
    Q_OBJECT
public:
    explicit TroubleshootingWindow(AppContext& context, QWidget* parent = nullptr);

    QTabWidget* tabs() const { return m_tabs; }
    QLabel* initialDataText() const { return m_initialDataText; }
    HelpWindow* helpWindow() const;

    // Writes "初始数据=是" into the settings file and says whether it worked.
    void requestInitialData();
    void openHelp(HelpTopic topic);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* addPage(const char* caption, const char* objectName);
    QLabel* addLink(QWidget* page, const char* caption, HelpTopic topic);

    AppContext& m_context;
    QTabWidget* m_tabs = nullptr;
    QLabel* m_initialDataText = nullptr;
    QPointer<HelpWindow> m_help;
};

} // namespace seldora::gui
