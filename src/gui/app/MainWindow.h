#pragma once
// The main window: twelve pages selected by index, the toolbar, the status bar and the frame buttons.
// Other parts of the program put their content into the pages (page(i), pageLayout(i)) and connect to the
// signals below for the windows and actions they own.
#include "core/app/SettingsFile.h"
#include "gui/app/AppContext.h"

#include <QMainWindow>
#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QProgressBar;
class QTabWidget;
class QTimer;
class QVBoxLayout;

namespace seldora::gui {

class BabyPage;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kPageCount = 12;
    static constexpr int kModePage = 0, kBabyPage = 1, kOnlineBaziPage = 2, kFortunePage = 3, kFunToolsPage = 4,
                         kHighScorePage = 5, kCombinationPage = 6, kClassicPage = 7, kZiWeiPage = 8,
                         kStarPage = 9, kBaziPage = 10, kScorePage = 11;

    explicit MainWindow(AppContext& context, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Selects a page by its index; an index outside 0..11 does nothing.
    void ShowTab(int index);
    int currentTab() const;
    // The container of a page; each has a QVBoxLayout (pageLayout) to add content to.
    QWidget* page(int index) const;
    QVBoxLayout* pageLayout(int index) const;
    QTabWidget* tabs() const { return m_tabs; }
    BabyPage* babyPage() const { return m_babyPage; }
    AppContext& context() const { return m_context; }

    // Status-bar part 1: progress and completion messages of the current action.
    void setStatusMessage(const QString& text);
    QString statusMessage() const;

    // The generation panel on page 0 (hidden except during a run) with its bar and the timer that animates it.
    QGroupBox* progressPanel() const { return m_progressPanel; }
    QProgressBar* progressBar() const { return m_progressBar; }
    QTimer* waitTimer() const { return m_waitTimer; }
    // The bar of the name export, hidden until an export runs.
    QProgressBar* exportBar() const { return m_exportBar; }
    // The usage-hint label: under the mode choice on page 0, above the page elsewhere; shown while it has text.
    void setUsageHint(const QString& text);
    QLabel* usageHint() const { return m_usageHint; }

    // Fills page 1 from the settings file and copies surname and birth date to the other pages.
    void loadProfile(const StoredProfile& stored);
    // Copies the surname and birth date of page 1 to the surname and date controls of the bazi query,
    // fortune and score pages, where those pages have them.
    void copyProfileToPages();

    // One tick of the waiting bar: a position above 98 first drops back to 1, then the bar moves on by one.
    static int NextProgressPosition(int position);

signals:
    void favouritesRequested();
    void dictionaryRequested();
    void lunarClockRequested();
    void skinRequested();
    void troubleshootingRequested();
    // Build the bazi report of page 10 (the toolbar and page 1's button have just shown page 10).
    void baziRequested();
    // Another page is shown; pages refresh the labels that depend on it (the star sign of page 3).
    void tabPageChanged(int index);
    // A save changed the surname: the result lists of the old surname are to be emptied.
    void surnameChanged(const QString& surname);
    // A save went through: the set of names generated since the last save is to be emptied.
    void profileSaved();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPages();
    void buildToolBar();
    void buildStatusBar();
    void buildProgressPanel();
    void buildFortunePlaceholder();
    void onTabChanged(int index);
    void onProfileAccepted(bool surnameChanged, const QString& status);
    void onResetMarkerRequested();
    void showBazi();
    void writeIconFile();

    AppContext& m_context;
    QTabWidget* m_tabs = nullptr;
    std::array<QWidget*, kPageCount> m_pages{};
    QVBoxLayout* m_centralLayout = nullptr;
    BabyPage* m_babyPage = nullptr;
    QLabel* m_statusPart1 = nullptr;
    QLabel* m_statusPart2 = nullptr;
    QLabel* m_usageHint = nullptr;
    QWidget* m_floatingBox = nullptr;
    QGroupBox* m_progressPanel = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QTimer* m_waitTimer = nullptr;
    QProgressBar* m_exportBar = nullptr;
    QLabel* m_fullName = nullptr;
};

} // namespace seldora::gui
