#pragma once
// Opening the two filter windows from the buttons that lead to them ("数理筛选" on pages 5 and 7 and in
// the attribute window, "超级筛选" on pages 5, 6, 7 and 9, in the poetry window and in the attribute
// window), and the mode the super filter restricts to, kept from one window to the next when the chosen
// mode stores no names.
#include <QObject>
#include <string>

class QPushButton;

namespace seldora::gui {

class AttributeWindow;
class MainWindow;
class NumerologyFilterWindow;
class SuperFilterWindow;

class FilterWindows : public QObject {
    Q_OBJECT
public:
    explicit FilterWindows(MainWindow& window);

    // Opens the window, or brings the open one to the front.
    SuperFilterWindow* openSuperFilter();
    NumerologyFilterWindow* openNumerologyFilter();

    // A button that opens one of them, wherever it sits.
    void connectSuperFilterButton(QPushButton* button);
    void connectNumerologyFilterButton(QPushButton* button);
    void attachAttributeWindow(AttributeWindow& attributes);

private:
    std::string surnameInBox() const;

    MainWindow& m_window;
    std::string m_filterMode; // FilterMode of the last super filter window
};

// The main window's filter windows (null before AttachNameLists).
FilterWindows* FilterWindowsOf(const MainWindow& window);

} // namespace seldora::gui
