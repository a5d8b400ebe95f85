#pragma once
// The poetry window "诗词模式": dynasty, poet and poem lead to a panel of the poem's characters, one row
// of boxes per clause; the chosen characters are paired into given names after the surname, scored,
// listed and stored with the mode text "诗词". Closing the window only hides it; a run goes on.
#include "core/generation/NameOrigins.h"
#include "gui/app/AppContext.h"

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QVBoxLayout;

namespace seldora::gui {

class BadNameOption;
class PairingWorker;
class ResultList;

class PoetryWindow : public QWidget {
    Q_OBJECT
public:
    PoetryWindow(AppContext& context, QWidget* mainWindow);
    // Ends a running loop after its current name (WorkerStopFlag).
    ~PoetryWindow() override;

    // A dynasty button: the poets of `dynasty` ("全部" for every poet).
    void showDynasty(const std::string& dynasty);
    // "5、确认选中": the selected characters join the chosen ones.
    void confirmSelection();
    // "7、生成名字".
    void generate();

    QTreeWidget* poetList() const { return m_poets; }
    QTreeWidget* titleList() const { return m_titles; }
    QGroupBox* characterPanel() const { return m_panel; }
    const std::vector<QCheckBox*>& characterBoxes() const { return m_boxes; }
    QPlainTextEdit* chosenCharacters() const { return m_chosen; }
    ResultList* resultList() const { return m_results; }
    QPushButton* generateButton() const { return m_generate; }
    // "停止": ends the run after its current name.
    QPushButton* stopButton() const { return m_stop; }
    QPushButton* superFilterButton() const { return m_superFilter; }
    BadNameOption* badNames() const { return m_badNames; }
    QProgressBar* progressBar() const { return m_progress; }
    bool running() const;

signals:
    void runningChanged(bool running);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildDynastyColumn();
    QWidget* buildListsColumn();
    QWidget* buildCharacterPanel();
    QWidget* buildGenerationArea();
    void onPoetChanged();
    void onTitleChanged();
    void clearBoxes();
    void setBoxSelected(QCheckBox* box, bool selected);
    void hidePanelOnFocus(QWidget* widget);

    AppContext& m_context;
    PairingWorker* m_worker = nullptr;
    QWidget* m_dynastyArea = nullptr;
    QTreeWidget* m_poets = nullptr;
    QTreeWidget* m_titles = nullptr;
    QGroupBox* m_panel = nullptr;
    QVBoxLayout* m_rowsLayout = nullptr;
    std::vector<QCheckBox*> m_boxes;
    std::vector<CharacterOrigin> m_boxOrigins; // beside m_boxes, in creation order
    QPlainTextEdit* m_chosen = nullptr;
    ChosenOrigins m_chosenOrigins;
    QPushButton* m_generate = nullptr;
    QPushButton* m_stop = nullptr;
    QPushButton* m_superFilter = nullptr;
    ResultList* m_results = nullptr;
    QProgressBar* m_progress = nullptr;
    BadNameOption* m_badNames = nullptr;
};

} // namespace seldora::gui
