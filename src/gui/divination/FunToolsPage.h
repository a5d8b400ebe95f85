#pragma once
// Page 4 of the main window, the fun tools: a roll-up menu of twelve tools on the left and the page of the
// chosen tool on the right.
#include <QWidget>

class QListWidget;
class QTabWidget;

namespace seldora::gui {

struct AppContext;
class ConceptionPage;
class LocalPageBrowser;
class LookupService;
class MainWindow;
class ZodiacFortunePage;

class FunToolsPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kToolCount = 12;
    static constexpr int kWeddingDaysTool = 0, kFestivalsTool = 1, kConceptionTool = 2, kBloodTool = 3,
                         kFortuneTool = 4, kZodiacYearsTool = 5, kFingerprintTool = 6, kStarMatchTool = 7,
                         kDictionaryTool = 8, kNumberTool = 9, kZodiacMatchTool = 10, kSurnameTool = 11;

    // The online forms send through `lookups`.
    FunToolsPage(AppContext& context, LookupService& lookups, QWidget* parent = nullptr);

    // ShowToolPage: selects the tool's page; the dictionary group shows only on its own page, the surname
    // page loads the surname index from the data folder. An index outside 0..11 does nothing.
    void showToolPage(int index);

    QListWidget* menu() const { return m_menu; }
    QTabWidget* tools() const { return m_tools; }
    ZodiacFortunePage* fortunePage() const { return m_fortune; }
    ConceptionPage* conceptionPage() const { return m_conception; }

private:
    QWidget* addToolPage(int index);

    AppContext& m_context;
    LookupService& m_lookups;
    QListWidget* m_menu = nullptr;
    QTabWidget* m_tools = nullptr;
    ZodiacFortunePage* m_fortune = nullptr;
    ConceptionPage* m_conception = nullptr;
    LocalPageBrowser* m_surnames = nullptr;
};

// Puts the fun tools on page 4 and the star-sign group with the horoscopes into the fortune group of page 3,
// and wires them to the window ("星座运程" shows page 3; every page change refreshes the star sign).
FunToolsPage* AttachFunToolsPage(MainWindow& window);

} // namespace seldora::gui
