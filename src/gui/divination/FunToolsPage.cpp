#include "gui/divination/FunToolsPage.h"

#include "core/app/DataFolder.h"
#include "core/divination/ZodiacYears.h"
#include "gui/app/AppContext.h"
#include "gui/app/MainWindow.h"
#include "gui/chars/DictionaryWindow.h"
#include "gui/chars/LocalPageBrowser.h"
#include "gui/divination/AlmanacPage.h"
#include "gui/divination/ConceptionPage.h"
#include "gui/divination/PageTextBox.h"
#include "gui/divination/StarSignGroup.h"
#include "gui/divination/ZodiacFortunePage.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace seldora::gui {

namespace {

constexpr std::array<const char*, FunToolsPage::kToolCount> kToolCaptions = {
    "黄道吉日", "节日大全", "生男生女", "血型配对", "2016年生肖运程", "生肖纪年对照表",
    "指纹预测", "星座配对", "汉字字典", "号码分析", "生肖配对",       "姓氏起源"};

// The tools that ask an online service keep their page; the forms arrive with the online lookups.
QWidget* OnlineToolPlaceholder(const char* caption, QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    auto* title = new QLabel(QString::fromUtf8(caption), page);
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14px;"));
    auto* note = new QLabel(QStringLiteral("此功能需要在线查询，尚未开通。"), page);
    note->setStyleSheet(QStringLiteral("color: #666666;"));
    layout->addWidget(title);
    layout->addWidget(note);
    layout->addStretch(1);
    return page;
}

} // namespace

FunToolsPage::FunToolsPage(AppContext& context, QWidget* parent) : QWidget(parent), m_context(context) {
    setObjectName(QStringLiteral("趣味工具页"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_menu = new QListWidget(this);
    m_menu->setObjectName(QStringLiteral("卷帘式菜单1"));
    for (const char* caption : kToolCaptions) m_menu->addItem(QString::fromUtf8(caption));
    m_menu->setFixedWidth(m_menu->sizeHintForColumn(0) + 28);
    m_menu->setSpacing(2);
    layout->addWidget(m_menu);

    m_tools = new QTabWidget(this);
    m_tools->setObjectName(QStringLiteral("高级选择夹2"));
    // The menu chooses the page; the tabs themselves stay out of sight.
    m_tools->tabBar()->hide();
    m_tools->setDocumentMode(true);
    for (int i = 0; i < kToolCount; ++i) m_tools->addTab(addToolPage(i), QString::fromUtf8(kToolCaptions[i]));
    layout->addWidget(m_tools, 1);

    connect(m_menu, &QListWidget::currentRowChanged, this, &FunToolsPage::showToolPage);
    m_menu->setCurrentRow(kWeddingDaysTool);
}

QWidget* FunToolsPage::addToolPage(int index) {
    switch (index) {
    case kWeddingDaysTool:
        return new AlmanacPage(AlmanacPage::Kind::WeddingDays, AlmanacPage::DefaultYear(), this);
    case kFestivalsTool:
        return new AlmanacPage(AlmanacPage::Kind::Festivals, AlmanacPage::DefaultYear(), this);
    case kConceptionTool:
        return m_conception = new ConceptionPage(this);
    case kFortuneTool:
        return m_fortune = new ZodiacFortunePage(this);
    case kZodiacYearsTool: {
        auto* box = NewPageTextBox(QStringLiteral("编辑框12"), this);
        box->setLineWrapMode(QPlainTextEdit::NoWrap);
        ShowPageText(box, ZodiacYearTable());
        return box;
    }
    case kDictionaryTool: {
        // The dictionary group of the character knowledge joins this page.
        auto* page = new QWidget(this);
        new QVBoxLayout(page);
        return page;
    }
    case kSurnameTool:
        return m_surnames = NewProgramPageBrowser(m_context, QStringLiteral("超文本浏览框6"), this);
    default:
        return OnlineToolPlaceholder(kToolCaptions[index], this);
    }
}

void FunToolsPage::showToolPage(int index) {
    if (index < 0 || index >= kToolCount) return;
    m_tools->setCurrentIndex(index);
    if (m_menu->currentRow() != index) m_menu->setCurrentRow(index);
    if (auto* dictionary = findChild<QGroupBox*>(QStringLiteral("分组框20"))) dictionary->setVisible(index == kDictionaryTool);
    if (index == kSurnameTool && !m_context.dataDir.empty())
        m_surnames->showFile(m_context.dataDir / kSurnameIndexFileName);
}

FunToolsPage* AttachFunToolsPage(MainWindow& window) {
    auto* page = new FunToolsPage(window.context());
    window.pageLayout(MainWindow::kFunToolsPage)->addWidget(page, 1);
    QObject::connect(page->fortunePage(), &ZodiacFortunePage::starSignFortuneRequested, &window,
                     [&window] { window.ShowTab(MainWindow::kFortunePage); });

    auto* starSigns = new StarSignGroup;
    if (auto* fortuneGroup = window.findChild<QGroupBox*>(QStringLiteral("分组框21")))
        fortuneGroup->layout()->addWidget(starSigns);
    else
        window.pageLayout(MainWindow::kFortunePage)->insertWidget(0, starSigns);
    QObject::connect(&window, &MainWindow::tabPageChanged, starSigns, &StarSignGroup::refreshStarSign);
    return page;
}

} // namespace seldora::gui
