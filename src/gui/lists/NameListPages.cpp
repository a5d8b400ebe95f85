/*
 * Wires the main window's result pages to name actions, buttons and favourites. AttachNameLists
 * builds one FavouritesService, one NameActions and one FilterWindows, registers the four
 * generation lists with the actions, then puts buttons into the pages' button rows through
 * AddToButtonRow. AttachResultPage does the sort and export setup that the high-score and star
 * pages share. SortByScore and OpenAttributeWindow read the surname box each time they run, so
 * they follow later edits of it. OpenAttributeWindow needs AttachNameLists to have run first,
 * since it uses FilterWindowsOf and NameActionsOf, which return what that call made.
 */
#include "gui/lists/NameListPages.h"

#include "core/lists/GeneratedNames.h"
#include "core/text/Utf8.h"
#include "gui/app/BabyPage.h"
#include "gui/app/MainWindow.h"
#include "gui/generation/CombinationPage.h"
#include "gui/generation/GenerationPages.h"
#include "gui/generation/ResultList.h"
#include "gui/lists/AttributeWindow.h"
#include "gui/lists/FavouritesService.h"
#include "gui/lists/FilterWindows.h"
#include "gui/lists/ListButtons.h"
#include "gui/lists/NameActions.h"
#include "gui/lists/RecommendationColumn.h"
#include "gui/lists/RecommendWindow.h"
#include "gui/numerology/NumerologyPages.h"
#include "gui/numerology/ScoreReportService.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace seldora::gui {

namespace {

// Makes an unparented button with both its caption and its object name; the layout it is later
// added to gives it its parent.
QPushButton* Button(const char* caption, const char* objectName) {
    auto* button = new QPushButton(QString::fromUtf8(caption));
    button->setObjectName(QString::fromUtf8(objectName));
    return button;
}

// Puts buttons into the row of buttons under a page's list, after the ones already there; a page
// without such a row gets one.
void AddToButtonRow(MainWindow& window, int page, std::initializer_list<QWidget*> buttons) {
    // The row is the last horizontal layout found when scanning the page layout from its end, so
    // any horizontal layout placed after the list would be taken as the row.
    QVBoxLayout* pageLayout = window.pageLayout(page);
    QHBoxLayout* row = nullptr;
    for (int i = pageLayout->count() - 1; i >= 0 && !row; --i)
        row = qobject_cast<QHBoxLayout*>(pageLayout->itemAt(i)->layout());
    // A new row holds only a stretch, so the buttons inserted before it end up on the left.
    if (!row) {
        row = new QHBoxLayout;
        row->addStretch(1);
        pageLayout->addLayout(row);
    }
    // The row ends in a stretch; the buttons go before it.
    int at = row->count();
    // Example: a row [A, B, stretch] has count 3, so insertion starts at 2 and adding C and D
    // gives [A, B, C, D, stretch]; a row with no trailing spacer is simply appended to.
    if (at > 0 && row->itemAt(at - 1)->spacerItem()) --at;
    for (QWidget* b : buttons)
        row->insertWidget(at++, b);
}

// The surname as typed, with spaces removed, read afresh at every call.
std::string SurnameInBox(const MainWindow& window) {
    return RemoveSpaces(window.babyPage()->surnameBox()->text().toStdString());
}

void AttachResultPage(MainWindow& window, int page, ResultList* list, const char* mode, const char* csvName,
                      const char* textName, std::initializer_list<QWidget*> filterButtons) {
    Dialogs& dialogs = *window.context().dialogs;
    // Only the high-score page gets its own sort-button name; any other page gets the star page's
    // name.
    QPushButton* sort = Button("按评分排序", page == MainWindow::kHighScorePage ? "按钮高分按评分排序"
                                                                                : "按钮明星按评分排序");
    QPushButton* csv = Button("导出名字(电子表格)", csvName);
    QPushButton* text = Button("导出名字(文本)", textName);
    const std::string modeText = mode;
    // The mode text is copied into the lambda. The connections use the list as their context, so
    // they end when the list is destroyed.
    auto reload = [&window, list, modeText] { SortByScore(window, *list, modeText); };
    QObject::connect(sort, &QPushButton::clicked, list, reload);
    // Any header click reloads by score; the clicked column plays no part.
    list->setSortingEnabled(false);
    list->header()->setSectionsClickable(true);
    QObject::connect(list->header(), &QHeaderView::sectionClicked, list, reload);
    ConnectExportButtons(dialogs, *list, csv, text);
    // Filter buttons go in first, so the row reads: filters, sort, then the two exports.
    AddToButtonRow(window, page, filterButtons);
    AddToButtonRow(window, page, {sort, csv, text});
}

} // namespace

void SortByScore(MainWindow& window, ResultList& list, const std::string& mode) {
    NameDatabase* db = window.context().database;
    // Clearing before the database check means that a missing or closed database leaves the list
    // empty, not holding stale rows.
    list.clear();
    if (!db || !db->isOpen()) return;
    list.appendRecords(db->namesOfSurname(SurnameInBox(window), mode, NameDatabase::Order::ByScore), false);
}

void OpenAttributeWindow(MainWindow& window) {
    // Only a direct child counts. An open window is brought to the front instead of a second one
    // being made.
    if (auto* open = window.findChild<AttributeWindow*>(QString(), Qt::FindDirectChildrenOnly)) {
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    auto* attributes = new AttributeWindow(window.context(), SurnameInBox(window), &window);
    // Deleted on close, so the next call after closing finds none and builds a new window for the
    // surname typed then.
    attributes->setAttribute(Qt::WA_DeleteOnClose);
    FilterWindowsOf(window)->attachAttributeWindow(*attributes);
    // The attribute list keeps its name in column 1 and uses the attribute menu and source. It
    // leaves the actions when the window is deleted.
    NameActionsOf(window)->registerList(attributes->list(), 1, NameMenu::Attribute, NameSource::Attribute);
    attributes->show();
}

void AttachNameLists(MainWindow& window) {
    // Both must already exist: reports is dereferenced for the services, and pages is dereferenced
    // for its lists.
    ScoreReportService* reports = ScoreReportsOf(window);
    auto* pages = window.findChild<GenerationPages*>();
    auto* favourites = new FavouritesService(window, *reports);
    auto* actions = new NameActions(window, *reports, *favourites);
    RecommendationColumn::Install(window.context());
    // Removes the column when the window is destroyed, using the context pointer captured here.
    QObject::connect(&window, &QObject::destroyed, [context = &window.context()] { RecommendationColumn::Remove(*context); });

    // The classic list holds its name in column 0 and the other three hold it in column 1. Each
    // list is tied to its own main-window page.
    actions->registerList(pages->highScoreList(), 1, NameMenu::Main, NameSource::MainPage,
                          MainWindow::kHighScorePage);
    actions->registerList(pages->classicList(), 0, NameMenu::Main, NameSource::MainPage,
                          MainWindow::kClassicPage);
    actions->registerList(pages->starList(), 1, NameMenu::Main, NameSource::MainPage, MainWindow::kStarPage);
    actions->registerList(pages->combinationPage()->list(), 1, NameMenu::Main, NameSource::MainPage,
                          MainWindow::kCombinationPage);

    auto* filters = new FilterWindows(window);
    // Each call makes a fresh button connected to the one FilterWindows, so every page gets its
    // own button objects.
    auto superFilter = [filters](const char* objectName) {
        QPushButton* button = Button("超级筛选", objectName);
        filters->connectSuperFilterButton(button);
        return button;
    };
    auto numerologyFilter = [filters](const char* objectName) {
        QPushButton* button = Button("数理筛选", objectName);
        filters->connectNumerologyFilterButton(button);
        return button;
    };

    AttachResultPage(window, MainWindow::kHighScorePage, pages->highScoreList(), "高分",
                     "按钮高分模式导出名字", "按钮高分模式导出名字文本",
                     {numerologyFilter("按钮高分模式数理筛选"), superFilter("按钮高分模式超级筛选")});
    AttachResultPage(window, MainWindow::kStarPage, pages->starList(), "明星", "按钮9", "按钮13",
                     {superFilter("按钮明星模式超级筛选")});

    // The combination page gets exports but no sort button, and its super filter comes after the
    // exports.
    Dialogs& dialogs = *window.context().dialogs;
    ResultList* combinations = pages->combinationPage()->list();
    QPushButton* csv = Button("导出名字(电子表格)", "按钮组合模式导出名字");
    QPushButton* text = Button("导出名字(文本)", "按钮组合模式导出名字文本");
    ConnectExportButtons(dialogs, *combinations, csv, text);
    AddToButtonRow(window, MainWindow::kCombinationPage, {csv, text, superFilter("按钮组合模式超级筛选")});

    QPushButton* attributes = Button("查看各名字五行属性", "按钮查看各名字五行属性");
    QObject::connect(attributes, &QPushButton::clicked, &window, [&window] { OpenAttributeWindow(window); });
    AddToButtonRow(window, MainWindow::kClassicPage,
                   {numerologyFilter("按钮经典数理筛选"), superFilter("按钮经典超级筛选"), attributes});

    QPushButton* deleteNames = Button("删除已生成名字", "按钮删除已生成名字");
    QObject::connect(deleteNames, &QPushButton::clicked, &window, [&window] {
        DeleteGeneratedNames(*window.context().dialogs, *window.context().database, SurnameInBox(window),
                             true);
    });
    QPushButton* recommend = Button(RecommendWindow::kCaption, "按钮为我推荐");
    QObject::connect(recommend, &QPushButton::clicked, &window, [&window, favourites] {
        // Reuses a RecommendWindow already among the window's descendants and refreshes it on
        // every click, whether it is new or not.
        auto* shown = window.findChild<RecommendWindow*>();
        if (!shown) shown = new RecommendWindow(window.context(), *favourites, &window);
        shown->refresh();
        shown->show();
        shown->raise();
    });
    AddToButtonRow(window, MainWindow::kBabyPage, {deleteNames});
    AddToButtonRow(window, MainWindow::kModePage, {recommend});

    QObject::connect(&window, &MainWindow::favouritesRequested, favourites, &FavouritesService::showWindow);
    // The second argument of the signal is ignored; the name is added with the flag true.
    QObject::connect(reports, &ScoreReportService::addFavouriteRequested, favourites,
                     [favourites](const QString& name, const QString&) { favourites->add(name, true); });
}

} // namespace seldora::gui
