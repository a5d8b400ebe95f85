#pragma once
// The nickname window "取小名": pet names of three patterns, 300 a press, each judged by the 81 numbers of
// its Kangxi strokes together with the surname's, and the user's own pet name judged the same way. The main
// window is hidden while it is open; nothing is stored.
#include "core/generation/Nickname.h"
#include "core/numerology/NumerologyTables.h"

#include <QTimer>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace seldora::gui {

struct AppContext;

class NicknameWindow : public QWidget {
    Q_OBJECT
public:
    // Hides `mainWindow` until this window is gone, and sets the shared stop flag, which ends any other
    // window's long loop. Destroys itself when closed.
    NicknameWindow(AppContext& context, QWidget* mainWindow);

    // "生成": 300 rows of the selected pattern, sorted by verdict when they are all there.
    void generate();
    // "自定义测算": judges the text of the input box.
    void judgeOwn();
    bool generating() const { return m_timer.isActive(); }
    void selectPattern(NicknamePattern pattern);
    void setSeed(uint64_t seed) { m_random = Random(seed); }
    // "排除不雅字" of page 0: a drawn character whose pet name the bad-name guard rejects is drawn again.
    void setGuarded(bool on) { m_guarded = on; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void step();
    void appendRow(const NicknameRow& row);
    void copyRow(QTreeWidgetItem* item);
    std::string surname() const;

    AppContext& m_context;
    QWidget* m_mainWindow;
    NumerologyTables m_tables;
    Random m_random;
    NicknamePattern m_pattern = NicknamePattern::Double;
    std::vector<NicknameRow> m_rows;
    std::unique_ptr<NicknameJudge> m_judge;
    QTimer m_timer;
    std::map<NicknamePattern, QRadioButton*> m_patternButtons;
    QPushButton* m_generate = nullptr;
    QPushButton* m_own = nullptr;
    QLineEdit* m_ownName = nullptr;
    QTreeWidget* m_list = nullptr;
    bool m_guarded = true;
};

} // namespace seldora::gui
