#pragma once
// "超级筛选": the stored names of the surname in the surname box, kept by the conditions of five pages
// (elements, strokes, pinyin, a character, a generation character) above a minimum score, optionally of
// the mode chosen when the window was made. Nothing is generated here.
#include "core/lists/SuperFilter.h"

#include <QWidget>
#include <array>
#include <functional>
#include <string>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace seldora::gui {

struct AppContext;
class ElementOptionsBox;
class FavouritesService;
class FilterRunDriver;
class ResultList;

class SuperFilterWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "超级筛选 (提示：本功能是在已生成的名字里筛选，"
                                            "如果设定条件下没有内容，就表示在生成的名字中无满足条件的名字！)";

    // `surname` reads the surname box when a run or a deletion needs it. `mode` is FilterMode (empty before
    // any was chosen) and `modeCaption` what the label shows.
    SuperFilterWindow(AppContext& context, FavouritesService& favourites, std::function<std::string()> surname,
                      const std::string& mode, const std::string& modeCaption, QWidget* parent = nullptr);

    ResultList* list() const { return m_list; }
    bool running() const;
    // The conditions as the controls hold them now (the minimum score must already be a number).
    SuperFilterConditions conditions(double minimumScore) const;

    // RunSuperFilter: refused while a run is going; a minimum score that is no number is reported.
    void runFilter();
    void stopFilter();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct StrokeRow {
        QCheckBox* option;
        QComboBox* minimum;
        QComboBox* maximum;
    };
    struct PinyinRow {
        QCheckBox* option;
        QLineEdit* pinyin;
        QLineEdit* homophones;
    };

    QWidget* buildScoreRow();
    QWidget* buildElementPage();
    QWidget* buildStrokePage();
    QWidget* buildPinyinPage();
    QWidget* buildCharacterPage();
    QWidget* buildGenerationPage();
    QLayout* buildButtons();
    void onPinyinOption(size_t row, bool ticked);
    void deleteNames();

    AppContext& m_context;
    FavouritesService& m_favourites;
    std::function<std::string()> m_surname;
    std::string m_mode;

    QComboBox* m_minimumScore = nullptr;
    QCheckBox* m_modeOnly = nullptr;
    QLabel* m_modeLabel = nullptr;
    QTabWidget* m_pages = nullptr;
    ElementOptionsBox* m_elements = nullptr;
    QRadioButton* m_plainStrokes = nullptr;
    QRadioButton* m_kangxiStrokes = nullptr;
    std::array<StrokeRow, 3> m_strokes{};
    std::array<PinyinRow, 3> m_pinyin{};
    QCheckBox* m_pleasingTones = nullptr;
    QLineEdit* m_mustContain = nullptr;
    QRadioButton* m_noGeneration = nullptr;
    QRadioButton* m_secondGeneration = nullptr;
    QRadioButton* m_thirdGeneration = nullptr;
    QLineEdit* m_secondChar = nullptr;
    QLineEdit* m_thirdChar = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_addAll = nullptr;
    ResultList* m_list = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_count = nullptr;
    FilterRunDriver* m_driver = nullptr;
};

} // namespace seldora::gui
