#pragma once
// The numerology and dictionary parts of the main window: the score page (page 11), the score report
// service that every name list asks for reports, the dictionary window of the toolbar and the dictionary
// box of the fun-tools page.
namespace seldora::gui {

class MainWindow;
class ScoreReportService;

// Builds and connects them; the service is a child of the window.
ScoreReportService* AttachNumerologyPages(MainWindow& window);

// The window's score report service (null before AttachNumerologyPages).
ScoreReportService* ScoreReportsOf(const MainWindow& window);

} // namespace seldora::gui
