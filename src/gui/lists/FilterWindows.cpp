#include "gui/lists/FilterWindows.h"

#include "core/lists/SuperFilter.h"
#include "gui/app/BabyPage.h"
#include "gui/app/MainWindow.h"
#include "gui/generation/GenerationPages.h"
#include "gui/lists/AttributeWindow.h"
#include "gui/lists/FavouritesService.h"
#include "gui/lists/NameActions.h"
#include "gui/lists/NumerologyFilterWindow.h"
#include "gui/lists/SuperFilterWindow.h"

#include <QLineEdit>
#include <QPushButton>

namespace seldora::gui {

namespace {

constexpr const char* kServiceName = "筛选窗口";

template <typename W> W* Raise(W* window) {
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace

FilterWindows::FilterWindows(MainWindow& window) : QObject(&window), m_window(window) {
    setObjectName(QString::fromUtf8(kServiceName));
}

std::string FilterWindows::surnameInBox() const { return m_window.babyPage()->surnameBox()->text().toStdString(); }

SuperFilterWindow* FilterWindows::openSuperFilter() {
    if (auto* open = m_window.findChild<SuperFilterWindow*>(QString(), Qt::FindDirectChildrenOnly))
        return Raise(open);
    std::string caption = kDefaultModeCaption;
    if (auto* pages = m_window.findChild<GenerationPages*>())
        if (const auto mode = FilterModeOf(pages->selectedMode())) {
            m_filterMode = mode->text;
            caption = mode->caption;
        }
    auto* window = new SuperFilterWindow(
        m_window.context(), *FavouritesOf(m_window), [this] { return surnameInBox(); }, m_filterMode, caption,
        &m_window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    NameActionsOf(m_window)->registerList(window->list(), 1, NameMenu::SuperFilter, NameSource::SuperFilter);
    return Raise(window);
}

NumerologyFilterWindow* FilterWindows::openNumerologyFilter() {
    if (auto* open = m_window.findChild<NumerologyFilterWindow*>(QString(), Qt::FindDirectChildrenOnly))
        return Raise(open);
    auto* window = new NumerologyFilterWindow(m_window.context(), *FavouritesOf(m_window),
                                              [this] { return surnameInBox(); }, &m_window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    NameActionsOf(m_window)->registerList(window->list(), 1, NameMenu::NumerologyFilter,
                                          NameSource::NumerologyFilter);
    return Raise(window);
}

void FilterWindows::connectSuperFilterButton(QPushButton* button) {
    connect(button, &QPushButton::clicked, this, [this] { openSuperFilter(); });
}

void FilterWindows::connectNumerologyFilterButton(QPushButton* button) {
    connect(button, &QPushButton::clicked, this, [this] { openNumerologyFilter(); });
}

void FilterWindows::attachAttributeWindow(AttributeWindow& attributes) {
    connectSuperFilterButton(attributes.superFilterButton());
    connectNumerologyFilterButton(attributes.numerologyFilterButton());
}

FilterWindows* FilterWindowsOf(const MainWindow& window) {
    return window.findChild<FilterWindows*>(QString::fromUtf8(kServiceName), Qt::FindDirectChildrenOnly);
}

} // namespace seldora::gui
