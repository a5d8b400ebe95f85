#pragma once
// The naming side of the main window: the mode choice and generate button of page 0 with the progress
// panel, and the result pages of the classic (7), high-score (5) and star (9) modes.
#include "core/generation/GenerationMode.h"
#include "gui/generation/GenerationController.h"
#include "gui/generation/ResultList.h"

#include <QObject>
#include <QPointer>
#include <map>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace seldora::gui {

class CombinationPage;
class EnglishNameWindow;
class MainWindow;
class PoetryWindow;

class GenerationPages : public QObject {
    Q_OBJECT
public:
    explicit GenerationPages(MainWindow& window);

    // The handler of "3、生成名字".
    void StartGeneration();
    // One run of a pool mode into its list; the list is emptied first. Refused while a run is going.
    void RunGeneration(GenerationMode mode, RunRouting routing = RunRouting::FollowModeChoice);
    // "全部高分名字" on page 5: every high-score name of the profile, best first, into the emptied list.
    void RunBestNames();
    // The star start: a run only when a gender is chosen.
    void StartStar(RunRouting routing = RunRouting::FollowModeChoice);
    // The English-name window; the nickname window is made anew each time (the main window hides meanwhile).
    void OpenEnglishNameWindow();
    // The poetry window, made on first use; closing it only hides it.
    PoetryWindow* OpenPoetryWindow();

    // "1、填写宝宝信息" above the mode choice: shown while no profile is saved; it opens page 1.
    void setFirstStepShown(bool shown);
    QPushButton* firstStepButton() const { return m_firstStep; }

    GenerationMode selectedMode() const;
    void selectMode(GenerationMode mode);
    GenerationController& controller() { return *m_controller; }
    QListWidget* classicList() const { return m_classicList; }
    ResultList* highScoreList() const { return m_highScoreList; }
    ResultList* starList() const { return m_starList; }
    CombinationPage* combinationPage() const { return m_combinationPage; }
    PoetryWindow* poetryWindow() const { return m_poetryWindow; }
    // "排除不雅字" of page 0, which every mode follows.
    QCheckBox* guardBox() const { return m_guardBox; }
    // "已跳过含不雅字或不雅谐音的名字 N 个" under the list of a pool mode.
    QLabel* skippedLabel(GenerationMode mode) const { return m_skipped.at(mode); }

private:
    void buildModePage();
    void buildProgressPanel();
    void buildClassicPage();
    void buildHighScorePage();
    void buildStarPage();
    void onRunStarted(GenerationMode mode, const QStringList& notes);
    void onRows(GenerationMode mode, const std::vector<NameRecord>& records);
    void onProgress(int done, int attempts);
    void onRunFinished();
    void onBestFinished(int listed, int found, bool complete);
    void clearLists();
    bool listEmpty(GenerationMode mode) const;

    MainWindow& m_window;
    GenerationController* m_controller = nullptr;
    std::map<GenerationMode, QRadioButton*> m_modeButtons;
    QPushButton* m_firstStep = nullptr;
    QListWidget* m_classicList = nullptr;
    ResultList* m_highScoreList = nullptr;
    ResultList* m_starList = nullptr;
    QLabel* m_starDone = nullptr;
    QLabel* m_starLeft = nullptr;
    std::array<QLabel*, 4> m_notes{}; // the run's notes; the last tells of a fixed character the guard rejects
    QCheckBox* m_guardBox = nullptr;
    std::map<GenerationMode, QLabel*> m_skipped;
    QString m_statusAfterRun;
    QPointer<EnglishNameWindow> m_englishWindow;
    CombinationPage* m_combinationPage = nullptr;
    PoetryWindow* m_poetryWindow = nullptr;
};

} // namespace seldora::gui
