#include "gui/divination/FunToolsPage.h"

#include "core/app/DataFolder.h"
#include "core/chars/Dictionary.h"
#include "core/divination/ZodiacYears.h"
#include "gui/app/AppContext.h"
#include "gui/app/MainWindow.h"
#include "gui/chars/DictionaryWindow.h"
#include "gui/chars/LocalPageBrowser.h"
#include "gui/divination/AlmanacPage.h"
#include "gui/divination/ConceptionPage.h"
#include "gui/divination/HoroscopePanel.h"
#include "gui/divination/LookupService.h"
#include "gui/divination/OnlineToolForms.h"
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

} // namespace

FunToolsPage::FunToolsPage(AppContext& context, LookupService& lookups, QWidget* parent)
    : QWidget(parent), m_context(context), m_lookups(lookups) {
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
        m_conception = new ConceptionPage(this);
        ConnectBoyOrGirlForm(*m_conception, m_lookups);
        return m_conception;
    case kBloodTool:
        return NewBloodMatchForm(m_lookups, this);
    case kFortuneTool:
        return m_fortune = new ZodiacFortunePage(this);
    case kZodiacYearsTool: {
        auto* box = NewPageTextBox(QStringLiteral("编辑框12"), this);
        box->setLineWrapMode(QPlainTextEdit::NoWrap);
        ShowPageText(box, ZodiacYearTable());
        return box;
    }
    case kFingerprintTool:
        return NewFingerprintForm(m_lookups, this);
    case kStarMatchTool:
        return NewStarMatchForm(m_lookups, this);
    case kNumberTool:
        return NewNumberAnalysisForm(m_context, m_lookups, this);
    case kZodiacMatchTool:
        return NewZodiacMatchForm(m_lookups, this);
    case kDictionaryTool: {
        // The dictionary group of the character knowledge joins this page.
        auto* page = new QWidget(this);
        new QVBoxLayout(page);
        return page;
    }
    case kSurnameTool:
    default:
        m_surnames = NewProgramPageBrowser(m_context, QStringLiteral("超文本浏览框6"), this);
        // A surname of the index opens its origin; the origin page's link leads back to the index.
        m_surnames->setOpenLinks(false);
        connect(m_surnames, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
            const QString surname = link.fragment(QUrl::FullyDecoded);
            if (surname.isEmpty() || !m_context.database || !m_context.database->isOpen()) {
                showToolPage(kSurnameTool);
                return;
            }
            const std::string name = surname.toStdString();
            m_surnames->setHtml(QString::fromStdString(SurnameOriginPage(name, SurnameOrigin(*m_context.database, name))));
        });
        return m_surnames;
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
    LookupService& lookups = LookupServiceOf(window);
    auto* page = new FunToolsPage(window.context(), lookups);
    window.pageLayout(MainWindow::kFunToolsPage)->addWidget(page, 1);
    QObject::connect(page->fortunePage(), &ZodiacFortunePage::starSignFortuneRequested, &window,
                     [&window] { window.ShowTab(MainWindow::kFortunePage); });

    auto* starSigns = new StarSignGroup;
    auto* horoscopes = new HoroscopePanel(window.context(), lookups, starSigns->englishLabel());
    if (auto* fortuneGroup = window.findChild<QGroupBox*>(QStringLiteral("分组框21"))) {
        fortuneGroup->layout()->addWidget(starSigns);
        fortuneGroup->layout()->addWidget(horoscopes->buttonRow());
    } else {
        window.pageLayout(MainWindow::kFortunePage)->insertWidget(0, starSigns);
    }
    window.pageLayout(MainWindow::kFortunePage)->addWidget(horoscopes, 1);
    QObject::connect(&window, &MainWindow::tabPageChanged, starSigns, &StarSignGroup::refreshStarSign);
    return page;
}

} // namespace seldora::gui
