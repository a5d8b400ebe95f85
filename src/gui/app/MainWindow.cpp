#include "gui/app/MainWindow.h"

#include "core/app/DataFolder.h"
#include "gui/app/Artwork.h"
#include "gui/app/BabyPage.h"
#include "gui/app/DesktopIntegration.h"
#include "gui/app/SupportWindows.h"
#include "gui/app/WidgetText.h"
#include "gui/generation/GenerationPages.h"
#include "gui/lists/NameListPages.h"
#include "gui/numerology/NumerologyPages.h"
#include "gui/calendar/BaziReportPage.h"
#include "gui/calendar/OnlineBaziPage.h"
#include "gui/divination/FunToolsPage.h"
#include "gui/ziwei/ZiWeiPage.h"
#include "gui/divination/LunarClockTool.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QSaveFile>
#include <QStatusBar>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace seldora::gui {

namespace {

constexpr const char* kCaption = "Norvel取名软件 v39  2016.05.08升级";
constexpr const char* kUsageHint = "提示：双击名字可以看到详细解释  右键点击可以使用更多的功能";

const std::array<const char*, MainWindow::kPageCount> kPageCaptions = {
    "0模式选择", "1宝宝信息设置", "2生辰八字", "3名字评分", "4趣味工具", "5高分模式",
    "6组合模式", "7经典模式", "8紫微排盘", "9明星模式", "10生辰八字", "11名字评分2"};

// A character on a coloured tile: the pictures of the toolbar.
QIcon GlyphIcon(const QString& glyph, const QColor& colour) {
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 14, 14);
    QFont font = painter.font();
    font.setPixelSize(40);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, glyph);
    painter.end();
    return QIcon(pixmap);
}

// Status-bar part 1: a long message never widens the window; it is cut with "…" where it does not fit
// and shown whole as the tooltip.
class StatusLabel : public QLabel {
public:
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }
    QSize sizeHint() const override { return {0, QLabel::sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect area = contentsRect();
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()));
    }
};

} // namespace

MainWindow::MainWindow(AppContext& context, QWidget* parent) : QMainWindow(parent), m_context(context) {
    setObjectName(QStringLiteral("启动窗口"));
    setWindowTitle(QString::fromUtf8(kCaption));
    // The installed program shows the icon of its menu entry; a build tree draws its own.
    setWindowIcon(QIcon::fromTheme(QString::fromUtf8(kIconName), DrawAppIcon()));
    resize(1100, 720);

    buildPages();
    buildToolBar();
    buildStatusBar();
    buildProgressPanel();
    buildFortunePlaceholder();

    m_context.currentProfile = [page = m_babyPage] { return page->profile(); };
    connect(m_babyPage, &BabyPage::profileAccepted, this, &MainWindow::onProfileAccepted);
    connect(m_babyPage, &BabyPage::baziRequested, this, &MainWindow::showBazi);
    connect(m_tabs, &QTabWidget::currentChanged, this, &MainWindow::onTabChanged);
    AttachBaziReportPage(*this);
    AttachOnlineBaziPage(*this);
    new GenerationPages(*this);
    // Before the numerology pages: the dictionary group goes onto the fun tools' dictionary page.
    AttachFunToolsPage(*this);
    AttachNumerologyPages(*this);
    AttachSupportWindows(*this);
    AttachZiWeiPage(*this);
    AttachLunarClock(*this);
    AttachNameLists(*this);
    onTabChanged(m_tabs->currentIndex());
    ShowTab(kModePage);
}

MainWindow::~MainWindow() {
    // The live profile is read through the page; nobody may ask for it once the page is gone.
    m_context.currentProfile = nullptr;
}

void MainWindow::buildPages() {
    auto* central = new Backdrop;
    m_centralLayout = new QVBoxLayout(central);
    m_centralLayout->setContentsMargins(4, 2, 4, 2);
    m_centralLayout->setSpacing(2);

    m_usageHint = new QLabel;
    m_usageHint->setObjectName(QStringLiteral("标签使用提示"));
    m_usageHint->setProperty("textRole", QStringLiteral("alert"));

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("高级选择夹1"));
    m_tabs->setUsesScrollButtons(true);
    for (int i = 0; i < kPageCount; ++i) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromUtf8(kPageCaptions[i]));
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(6, 6, 6, 6);
        m_pages[i] = page;
        // A page taller than the window scrolls instead of stretching the window past the screen (the run's
        // progress panel takes room under the pages); the backdrop shows through.
        auto* scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setWidget(page);
        scroll->viewport()->setAutoFillBackground(false);
        page->setAutoFillBackground(false);
        m_tabs->addTab(scroll, QString::fromUtf8(kPageCaptions[i]));
    }
    m_centralLayout->addWidget(m_tabs, 1);
    setCentralWidget(central);

    m_babyPage = new BabyPage(m_context);
    pageLayout(kBabyPage)->addWidget(m_babyPage);

    // The floating name-action box of the high-score list; it only ever hides.
    m_floatingBox = new QWidget(page(kHighScorePage));
    m_floatingBox->setObjectName(QStringLiteral("图片框1"));
    m_floatingBox->hide();
}

void MainWindow::buildToolBar() {
    auto* bar = addToolBar(QStringLiteral("工具条1"));
    bar->setObjectName(QStringLiteral("工具条1"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(24, 24));

    struct Button {
        const char* caption;
        const char* glyph;
        QColor colour;
        std::function<void()> run;
    };
    const std::vector<Button> buttons = {
        {"开始取名", "名", QColor(0xc0, 0x30, 0x30), [this] { ShowTab(kModePage); }},
        {"生辰八字", "八", QColor(0xb0, 0x60, 0x10), [this] { showBazi(); }},
        {"名字评分", "评", QColor(0x20, 0x70, 0xb0), [this] { ShowTab(kScorePage); }},
        {"自选列表", "藏", QColor(0xa0, 0x30, 0x80), [this] { emit favouritesRequested(); }},
        {"新华字典", "字", QColor(0x30, 0x80, 0x50), [this] { emit dictionaryRequested(); }},
        {"趣味工具", "趣", QColor(0xd0, 0x80, 0x00), [this] { ShowTab(kFunToolsPage); }},
        {"紫微斗数", "紫", QColor(0x70, 0x40, 0xa0), [this] { ShowTab(kZiWeiPage); }},
        {"万年历", "历", QColor(0x40, 0x60, 0x90), [this] { emit lunarClockRequested(); }},
    };
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (i > 0) bar->addSeparator();
        const Button& b = buttons[i];
        QAction* action = bar->addAction(GlyphIcon(QString::fromUtf8(b.glyph), b.colour), QString::fromUtf8(b.caption));
        action->setObjectName(QString::fromUtf8(b.caption));
        connect(action, &QAction::triggered, this, b.run);
    }
    bar->actions().first()->setToolTip(QStringLiteral("点击此处进入取名功能"));

    // The frame buttons sit at the far end of the same bar.
    auto* spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);
    const std::vector<std::pair<const char*, void (MainWindow::*)()>> frameButtons = {
        {"更换皮肤", &MainWindow::skinRequested},
        {"异常处理", &MainWindow::troubleshootingRequested},
        {"查询万年历", &MainWindow::lunarClockRequested},
    };
    for (const auto& [caption, signal] : frameButtons) {
        auto* button = new QToolButton;
        button->setObjectName(QString::fromUtf8(caption));
        button->setText(QString::fromUtf8(caption));
        button->setAutoRaise(false);
        connect(button, &QToolButton::clicked, this, signal);
        bar->addWidget(button);
    }
}

void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("状态条1"));
    bar->setSizeGripEnabled(true);
    m_statusPart1 = new StatusLabel;
    m_statusPart1->setObjectName(QStringLiteral("状态条1部分1"));
    m_statusPart2 = new QLabel(QString::fromUtf8(kUsageHint));
    m_statusPart2->setObjectName(QStringLiteral("状态条1部分2"));
    m_exportBar = new QProgressBar;
    m_exportBar->setObjectName(QStringLiteral("进度条导出名字"));
    m_exportBar->setMaximumWidth(200);
    bar->addWidget(m_statusPart1, 1);
    bar->addPermanentWidget(m_exportBar);
    bar->addPermanentWidget(m_statusPart2);
    m_exportBar->hide();
}

void MainWindow::buildProgressPanel() {
    m_progressPanel = new QGroupBox;
    m_progressPanel->setObjectName(QStringLiteral("分组框19"));
    auto* layout = new QVBoxLayout(m_progressPanel);
    m_progressBar = new QProgressBar;
    m_progressBar->setObjectName(QStringLiteral("进度条100"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setTextVisible(false);
    layout->addWidget(m_progressBar);
    // A run shows its result page, so the panel sits under the pages where every page shows it.
    m_centralLayout->addWidget(m_progressPanel);
    m_progressPanel->hide();

    m_waitTimer = new QTimer(this);
    m_waitTimer->setObjectName(QStringLiteral("等待时钟123"));
    m_waitTimer->setInterval(100);
    connect(m_waitTimer, &QTimer::timeout, this,
            [this] { m_progressBar->setValue(NextProgressPosition(m_progressBar->value())); });
}

void MainWindow::buildFortunePlaceholder() {
    // The fortune group of page 3; the star-sign and horoscope controls join it.
    auto* group = new QGroupBox;
    group->setObjectName(QStringLiteral("分组框21"));
    auto* layout = new QVBoxLayout(group);
    m_fullName = new QLabel(QStringLiteral("完整名字"));
    m_fullName->setObjectName(QStringLiteral("完整名字"));
    m_fullName->installEventFilter(this);
    layout->addWidget(m_fullName);
    pageLayout(kFortunePage)->addWidget(group);
}

int MainWindow::NextProgressPosition(int position) {
    if (position > 98) position = 1;
    return position + 1;
}

void MainWindow::ShowTab(int index) {
    if (index < 0 || index >= kPageCount) return;
    m_tabs->setCurrentIndex(index);
}

int MainWindow::currentTab() const { return m_tabs->currentIndex(); }

QWidget* MainWindow::page(int index) const {
    return index >= 0 && index < kPageCount ? m_pages[index] : nullptr;
}

QVBoxLayout* MainWindow::pageLayout(int index) const {
    QWidget* p = page(index);
    return p ? static_cast<QVBoxLayout*>(p->layout()) : nullptr;
}

void MainWindow::setStatusMessage(const QString& text) {
    m_statusPart1->setText(text);
    m_statusPart1->setToolTip(text);
}
QString MainWindow::statusMessage() const { return m_statusPart1->text(); }

void MainWindow::onTabChanged(int index) {
    // The usage hint sits under the mode choice on page 0 and above the page everywhere else.
    if (index == kModePage) {
        pageLayout(kModePage)->addWidget(m_usageHint);
    } else {
        m_centralLayout->insertWidget(0, m_usageHint);
    }
    m_usageHint->setVisible(!m_usageHint->text().isEmpty());
    m_floatingBox->hide();
    emit tabPageChanged(index);
}

void MainWindow::setUsageHint(const QString& text) {
    m_usageHint->setText(text);
    m_usageHint->setVisible(!text.isEmpty());
}

void MainWindow::showBazi() {
    ShowTab(kBaziPage);
    emit baziRequested();
}

void MainWindow::loadProfile(const StoredProfile& stored) {
    m_babyPage->loadStored(stored);
    copyProfileToPages();
}

void MainWindow::copyProfileToPages() {
    const BabyProfile p = m_babyPage->profile();
    const QString surname = QString::fromStdString(p.surname);
    SetNamedText(this, QStringLiteral("编辑框名字评分姓"), surname);
    SetNamedText(this, QStringLiteral("编辑框生辰八字姓"), surname);
    const std::array<std::pair<const char*, const std::string*>, 5> date = {
        {{"年", &p.year}, {"月", &p.month}, {"日", &p.day}, {"时", &p.hour}, {"分", &p.minute}}};
    for (size_t i = 0; i < date.size(); ++i) {
        const QString text = QString::fromStdString(*date[i].second);
        SetNamedText(this, QStringLiteral("组合框生辰八字") + QString::fromUtf8(date[i].first), text);
        if (i < 3) SetNamedText(this, QStringLiteral("组合框名字评分") + QString::fromUtf8(date[i].first), text);
    }
}

void MainWindow::onProfileAccepted(bool surnameChanged, const QString& status) {
    const QString surname = m_babyPage->surnameBox()->text();
    if (surnameChanged) emit this->surnameChanged(surname);
    ShowTab(kModePage);
    setStatusMessage(status);
    emit profileSaved();
    writeIconFile();
    copyProfileToPages();
}

void MainWindow::writeIconFile() {
    // Beside the data folder, in the program's root folder; nothing reads it back, failures are ignored.
    if (m_context.dataDir.empty()) return;
    const std::filesystem::path path = m_context.dataDir.parent_path() / "112.ico";
    QSaveFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::WriteOnly)) return;
    const QImage image = windowIcon().pixmap(64, 64).toImage();
    if (image.save(&file, "ICO")) file.commit();
}

void MainWindow::onResetMarkerRequested() {
    if (!m_context.dialogs) return;
    // A double click on a name is a common gesture in this program, so the wipe is confirmed first.
    if (!m_context.dialogs->confirm("下次启动本软件时，将删除全部数据（宝宝信息、生成的名字、自选列表），"
                                    "重新建立数据文件夹。确定吗？",
                                    "特别提示"))
        return;
    std::string why;
    if (WriteResetMarker(m_context.resetMarkerDir, &why)) {
        setStatusMessage(QStringLiteral("已设置：下次启动时将重新建立数据文件夹。"));
    } else {
        const std::string text = "无法在文件夹 " + m_context.resetMarkerDir.string() + " 写入 " + kResetMarkerName +
                                 "（" + why + "），数据不会被删除。";
        setStatusMessage(QString::fromStdString(text));
        m_context.dialogs->message(text);
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_fullName && event->type() == QEvent::MouseButtonDblClick) {
        onResetMarkerRequested();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Workers may still post to the pages: they end while every window is intact.
    m_context.workerStop = true;
    m_context.workers.stopAll();
    QMainWindow::closeEvent(event);
}

} // namespace seldora::gui
