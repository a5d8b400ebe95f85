#include "gui/lists/NameActions.h"

#include "core/chars/Dictionary.h"
#include "core/chars/NameTones.h"
#include "core/generation/BadNameGuard.h"
#include "core/generation/ClassicalSources.h"
#include "core/lists/NameSearch.h"
#include "gui/app/MainWindow.h"
#include "gui/divination/LookupService.h"
#include "gui/lists/FavouritesService.h"
#include "gui/lists/ListContents.h"
#include "gui/numerology/ScoreReportService.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QMenu>
#include <QTimer>

namespace seldora::gui {

namespace {

constexpr const char* kServiceName = "名字操作";
constexpr const char* kMenuName = "右键菜单";
constexpr const char* kNoNetworkMessage = "您的电脑未连接网络，请连接后再试！";
constexpr const char* kNoNetworkTitle = "未检测到网络";

bool IsListPage(int page) {
    return page == MainWindow::kHighScorePage || page == MainWindow::kCombinationPage ||
           page == MainWindow::kClassicPage || page == MainWindow::kStarPage;
}

} // namespace

NameActions::NameActions(MainWindow& window, ScoreReportService& reports, FavouritesService& favourites)
    : QObject(&window), m_window(window), m_reports(reports), m_favourites(favourites) {
    setObjectName(QString::fromUtf8(kServiceName));
}

void NameActions::registerList(QAbstractItemView* list, int nameColumn, NameMenu menu, NameSource source,
                               int page) {
    m_lists.push_back({list, nameColumn, source, page});
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    list->viewport()->installEventFilter(this);
    // A double-click and the menu popped up over a list act on that list's row, whatever other
    // windows have selected.
    connect(list, &QAbstractItemView::doubleClicked, this, [this, list, menu] {
        m_clickedList = list;
        run(menu, NameAction::Score);
    });
    connect(list, &QWidget::customContextMenuRequested, this, [this, list, menu](const QPoint& at) {
        const QModelIndex under = list->indexAt(at);
        if (under.isValid()) list->setCurrentIndex(under);
        m_clickedList = list;
        menuOf(list->window(), menu)->popup(list->viewport()->mapToGlobal(at));
    });
}

QString NameActions::rowTip(const QAbstractItemView* list, int row) const {
    const QString tones = toneTip(list, row);
    for (const Registered& r : m_lists) {
        if (r.list != list || row < 0) continue;
        // Where the name comes from, then its tones: the text the list set on the row (the poem of a
        // poetry name), else the classical verses that hold its characters.
        const QModelIndex cell = list->model()->index(row, r.nameColumn);
        QString source = cell.data(Qt::ToolTipRole).toString();
        const AppContext& context = m_window.context();
        if (source.isEmpty() && context.database) {
            const std::string name = cell.data().toString().toStdString();
            const std::string surname = SurnameOfListedName(context.database, context.currentSurname, name);
            source = QString::fromStdString(VerseSourcesTooltip(ClassicalSourcesOf(*context.database, name, surname)));
        }
        if (source.isEmpty()) return tones;
        return tones.isEmpty() ? source : source + QLatin1Char('\n') + tones;
    }
    return tones;
}

const NameActions::Registered* NameActions::find(const QAbstractItemView* list) const {
    for (const Registered& r : m_lists)
        if (r.list == list) return &r;
    return nullptr;
}

QString NameActions::toneTip(const QAbstractItemView* list, int row) const {
    for (const Registered& r : m_lists) {
        if (r.list != list || row < 0) continue;
        const QModelIndex cell = list->model()->index(row, r.nameColumn);
        const std::string name = cell.data().toString().toStdString();
        if (name.empty()) return {};
        const AppContext& context = m_window.context();
        const std::string surname = SurnameOfListedName(context.database, context.currentSurname, name);
        // A name stored before the guard knew what it holds against it is flagged, never deleted.
        std::string tip = ToneTip(NameTonesOf(name, surname));
        if (const auto reasons = BadNameGuard::Shipped().reasons(name, surname); !reasons.empty())
            tip += (tip.empty() ? "" : "\n") + ("注意 " + GuardReasonsText(reasons));
        return QString::fromStdString(tip);
    }
    return {};
}

bool NameActions::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QObject::eventFilter(watched, event);
    for (const Registered& r : m_lists) {
        if (!r.list || r.list->viewport() != watched) continue;
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = rowTip(r.list, r.list->indexAt(help->pos()).row());
        if (tip.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(help->globalPos(), tip, r.list->viewport());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

const NameActions::Registered* NameActions::find(NameSource source) const {
    for (const Registered& r : m_lists) {
        if (!r.list || r.source != source) continue;
        if (source == NameSource::MainPage && r.page != m_window.currentTab()) continue;
        return &r;
    }
    return nullptr;
}

NameSourceState NameActions::sourceState() const {
    NameSourceState state;
    state.applies = [this](NameSource source) {
        if (source == NameSource::MainPage) return IsListPage(m_window.currentTab());
        return find(source) != nullptr;
    };
    state.selectedName = [this](NameSource source) {
        const Registered* r = find(source);
        return r ? SelectedCell(*r->list, r->nameColumn).toStdString() : std::string();
    };
    return state;
}

void NameActions::run(NameMenu menu, NameAction action) {
    if (action == NameAction::ShowFavourites) {
        m_favourites.showWindow();
        return;
    }
    // The list the menu was popped up over, if it was: its selected row is the name.
    const Registered* clicked = m_clickedList ? find(m_clickedList.data()) : nullptr;
    m_clickedList = nullptr;
    if (clicked) {
        const QString name = SelectedCell(*clicked->list, clicked->nameColumn);
        if (action == NameAction::Score) m_reports.setCurrentReportName(name);
        if (!name.isEmpty()) act(menu, action, name.toStdString());
        return;
    }
    if (action == NameAction::Score) {
        std::string reportName = m_reports.currentReportName().toStdString();
        const auto name = ScoreActionName(menu, sourceState(), reportName);
        m_reports.setCurrentReportName(QString::fromStdString(reportName));
        if (name) act(menu, action, *name);
        return;
    }
    const std::string name = FindName(menu, action, sourceState()).name;
    if (!name.empty()) act(menu, action, name);
}

void NameActions::act(NameMenu menu, NameAction action, const std::string& name) {
    Dialogs& dialogs = *m_window.context().dialogs;
    switch (action) {
    case NameAction::Score:
        QCoreApplication::processEvents();
        m_reports.writeScoreReport(QString::fromStdString(name), true);
        break;
    case NameAction::Copy:
        dialogs.setClipboard(name);
        dialogs.message("复制成功");
        break;
    case NameAction::AddFavourite:
        m_favourites.add(QString::fromStdString(name), true);
        break;
    case NameAction::Search:
        search(menu, name);
        break;
    case NameAction::ShowFavourites:
        break;
    }
}

void NameActions::search(NameMenu menu, const std::string& name) {
    LookupService& lookups = LookupServiceOf(m_window);
    const std::string address = NameSearchAddress(lookups.searchEngine(), name);
    Dialogs& dialogs = *m_window.context().dialogs;
    if (menu != NameMenu::Main) {
        dialogs.openUrl(address);
        return;
    }
    // The main menu tests the connection first (off the window's thread); the search opens either way.
    lookups.run<bool>(
        this, {}, [](LookupSession& session, std::stop_token stop) { return session.online(stop); },
        [&dialogs, address](bool online) {
            if (!online) dialogs.warning(kNoNetworkMessage, kNoNetworkTitle);
            dialogs.openUrl(address);
        });
}

QMenu* NameActions::menuOf(QWidget* window, NameMenu menu) {
    if (auto* existing = window->findChild<QMenu*>(QString::fromUtf8(kMenuName), Qt::FindDirectChildrenOnly))
        return existing;
    auto* popup = new QMenu(QString::fromUtf8(kMenuName), window);
    popup->setObjectName(QString::fromUtf8(kMenuName));
    for (NameAction action : NameMenuActions()) {
        QAction* entry = popup->addAction(QString::fromUtf8(NameActionCaption(action)));
        entry->setObjectName(QString::fromUtf8(NameActionCaption(action)));
        connect(entry, &QAction::triggered, this, [this, menu, action] { run(menu, action); });
    }
    // The entry is triggered right after the menu hides; a menu closed without a choice forgets its list.
    connect(popup, &QMenu::aboutToHide, this, [this] {
        QTimer::singleShot(0, this, [this] { m_clickedList = nullptr; });
    });
    return popup;
}

NameActions* NameActionsOf(const MainWindow& window) {
    return window.findChild<NameActions*>(QString::fromUtf8(kServiceName), Qt::FindDirectChildrenOnly);
}

} // namespace seldora::gui
