#pragma once
// "数理筛选": the stored names of the surname whose grids and three talents are among the accepted ones
// and whose score is at least 80, after the element options. The accepted lists live in six boxes, each
// with a "..." button that opens its table.
#include "core/lists/NumerologyFilter.h"

#include <QWidget>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace seldora::gui {

struct AppContext;
class ElementOptionsBox;
class FavouritesService;
class FilterRunDriver;
class ResultList;

class NumerologyFilterWindow : public QWidget {
    Q_OBJECT
public:
    enum Box { kHeaven, kPerson, kEarth, kOuter, kTotal, kTalents, kBoxCount };

    // `surname` reads the surname box; the caption shows it as it is when the window is made.
    NumerologyFilterWindow(AppContext& context, FavouritesService& favourites,
                           std::function<std::string()> surname, QWidget* parent = nullptr);

    ResultList* list() const { return m_list; }
    QLineEdit* box(Box which) const { return m_boxes[which]; }
    QPushButton* tableButton(Box which) const { return m_tableButtons[which]; }
    QLabel* counter() const { return m_counter; }
    bool running() const;
    NumerologyFilterConditions conditions() const;

    // RunNumerologyFilter; refused while a run is going.
    void runFilter();
    void stopFilter();
    // The "..." button of a box: its table, modal over this window.
    void openTable(Box which);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildGridGroup();
    QWidget* buildPrincipleGroup();
    QLayout* buildButtons();

    AppContext& m_context;
    FavouritesService& m_favourites;
    std::function<std::string()> m_surname;
    ElementOptionsBox* m_elements = nullptr;
    QLineEdit* m_boxes[kBoxCount] = {};
    QPushButton* m_tableButtons[kBoxCount] = {};
    QPushButton* m_run = nullptr;
    QPushButton* m_addAll = nullptr;
    ResultList* m_list = nullptr;
    QLabel* m_counter = nullptr;
    // "符合条件：N 个": the names kept by the last run.
    QLabel* m_matched = nullptr;
    FilterRunDriver* m_driver = nullptr;
};

} // namespace seldora::gui
