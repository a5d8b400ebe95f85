#include "gui/divination/LunarClockWindow.h"

#include "core/divination/LunarClockNotes.h"
#include "gui/divination/LunarClockButtons.h"
#include "gui/divination/LunarClockCardPage.h"
#include "gui/divination/LunarClockTaskPage.h"
#include "gui/divination/LunarClockTimePage.h"
#include "gui/divination/MonthCalendarView.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace seldora::gui {

namespace {

QTextEdit* NoteBox(const char* name, const std::string& text) {
    auto* box = new QTextEdit;
    box->setObjectName(QString::fromUtf8(name));
    box->setReadOnly(true);
    box->setPlainText(QString::fromStdString(text));
    return box;
}

void ShowToday(MonthCalendarView* calendar, const DateTime& now) {
    calendar->setToday(now);
    calendar->setSelectedDate(now);
}

// Shows the other page of a calendar-or-note stack.
void Toggle(QStackedWidget* stack) { stack->setCurrentIndex(1 - stack->currentIndex()); }

} // namespace

LunarClockWindow::LunarClockWindow(Platform& platform, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), m_platform(platform), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("农历时钟工具"));
    setWindowTitle(QStringLiteral("农历时钟工具"));
    setAttribute(Qt::WA_DeleteOnClose);

    const DateTime now = m_platform.now();
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("万年历选择夹"));
    m_tabs->addTab(buildLunarPage(), QStringLiteral("农历"));
    m_tabs->addTab(buildGregorianPage(), QStringLiteral("公历"));
    m_cardPage = new LunarClockCardPage([this] { return m_lunarCalendar->selectedDate(); }, now);
    m_tabs->addTab(m_cardPage, QStringLiteral("日历牌"));
    m_timePage = new LunarClockTimePage(m_platform, m_dialogs, now);
    m_tabs->addTab(m_timePage, QStringLiteral("时间"));
    m_taskPage = new LunarClockTaskPage(m_platform, m_dialogs, now);
    m_tabs->addTab(m_taskPage, QStringLiteral("事务"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(7, 7, 7, 7);
    layout->addWidget(m_tabs);

    ShowToday(m_lunarCalendar, now);
    ShowToday(m_gregorianCalendar, now);

    connect(m_tabs, &QTabWidget::currentChanged, this, &LunarClockWindow::onPageSelected);
    m_tabs->setCurrentIndex(kLunarPage);
    onPageSelected(kLunarPage);
    refreshCard();
    tick();

    m_tickTimer = new QTimer(this);
    m_tickTimer->setObjectName(QStringLiteral("时钟1"));
    m_tickTimer->setInterval(1000);
    connect(m_tickTimer, &QTimer::timeout, this, &LunarClockWindow::tick);
    m_tickTimer->start();
    m_cardTimer = new QTimer(this);
    m_cardTimer->setObjectName(QStringLiteral("时钟2"));
    m_cardTimer->setInterval(60 * 1000);
    connect(m_cardTimer, &QTimer::timeout, this, &LunarClockWindow::refreshCard);
    m_cardTimer->start();
}

QWidget* LunarClockWindow::buildLunarPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    m_lunarCalendar = new MonthCalendarView(true);
    m_lunarCalendar->setObjectName(QStringLiteral("农历月历"));
    m_lunarStack = new QStackedWidget;
    m_lunarStack->addWidget(m_lunarCalendar);
    m_lunarStack->addWidget(NoteBox("农历说明框", LunarCalendarNote()));
    layout->addWidget(m_lunarStack, 1);

    auto* buttons = new QHBoxLayout;
    QPushButton* note = CaptionedButton("农历说明");
    QPushButton* gregorianView = CaptionedButton("公历视图");
    QPushButton* lunarView = CaptionedButton("农历视图");
    QPushButton* today = CaptionedButton("今天");
    for (QPushButton* b : {note, gregorianView, lunarView, today}) buttons->addWidget(b);
    layout->addLayout(buttons);

    connect(note, &QPushButton::clicked, this, [this] { Toggle(m_lunarStack); });
    connect(gregorianView, &QPushButton::clicked, this,
            [this] { m_lunarCalendar->setView(MonthCalendarView::View::Gregorian); });
    connect(lunarView, &QPushButton::clicked, this,
            [this] { m_lunarCalendar->setView(MonthCalendarView::View::Lunar); });
    connect(today, &QPushButton::clicked, this, [this] { ShowToday(m_lunarCalendar, m_platform.now()); });
    return page;
}

QWidget* LunarClockWindow::buildGregorianPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    m_gregorianCalendar = new MonthCalendarView(false);
    m_gregorianCalendar->setObjectName(QStringLiteral("公历月历"));
    m_gregorianStack = new QStackedWidget;
    m_gregorianStack->addWidget(m_gregorianCalendar);
    m_gregorianStack->addWidget(NoteBox("公历说明框", GregorianCalendarNote()));
    layout->addWidget(m_gregorianStack, 1);

    auto* buttons = new QHBoxLayout;
    QPushButton* note = CaptionedButton("公历说明");
    QPushButton* today = CaptionedButton("今天");
    buttons->addWidget(note);
    buttons->addStretch(1);
    buttons->addWidget(today);
    layout->addLayout(buttons);

    connect(note, &QPushButton::clicked, this, [this] { Toggle(m_gregorianStack); });
    connect(today, &QPushButton::clicked, this, [this] {
        m_gregorianStack->setCurrentIndex(0);
        ShowToday(m_gregorianCalendar, m_platform.now());
    });
    return page;
}

QSize LunarClockWindow::PageSize(int page) {
    static const QSize kSizes[] = {{380, 326}, {287, 218}, {250, 290}, {410, 312}, {380, 286}};
    return page >= 0 && page < 5 ? kSizes[page] : kSizes[0];
}

void LunarClockWindow::onPageSelected(int page) {
    if (page == kLunarPage) m_lunarStack->setCurrentIndex(0);
    if (page == kGregorianPage) m_gregorianStack->setCurrentIndex(0);
    if (page == kTimePage) m_timePage->restoreButtons();
    // The documented sizes are where each page starts; a page whose content needs more gets more.
    const QSize wanted = PageSize(page) + QSize(14, 38);
    const QSize needed = minimumSizeHint();
    resize(std::max(wanted.width(), needed.width()), std::max(wanted.height(), needed.height()));
}

void LunarClockWindow::tick() {
    const DateTime now = m_platform.now();
    m_timePage->tick(now);
    m_cardPage->showTime(now);
    m_taskPage->tick(now);
}

void LunarClockWindow::refreshCard() { m_cardPage->refresh(m_platform.now()); }

} // namespace seldora::gui
