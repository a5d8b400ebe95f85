#include "gui/generation/GenerationPages.h"

#include "core/chars/Dictionary.h"
#include "core/text/Utf8.h"
#include "gui/app/BabyPage.h"
#include "gui/app/MainWindow.h"
#include "gui/generation/CombinationPage.h"
#include "gui/generation/EnglishNameWindow.h"
#include "gui/generation/NicknameWindow.h"
#include "gui/generation/PoetryWindow.h"
#include "gui/lists/FilterWindows.h"
#include "gui/lists/ListContents.h"
#include "gui/lists/NameActions.h"

#include "gui/generation/BadNameOption.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace seldora::gui {

namespace {

const char* kUsageHint = "提示：双击名字可以看到详细解释  右键点击可以使用更多的功能";
const char* kMissingSurname = "还没有填写宝宝的姓氏。请在“宝宝信息”页填写姓氏、性别、名字字数和出生时间，"
                              "点“保存”后再点“3、生成名字”。";
const char* kMissingSurnameTitle = "1、填写宝宝信息";

struct ModeChoice {
    GenerationMode mode;
    const char* caption;
    const char* objectName;
};
constexpr ModeChoice kModeChoices[] = {
    {GenerationMode::Classic, "经典模式", "单选框经典模式"},
    {GenerationMode::HighScore, "高分模式", "单选框高分模式"},
    {GenerationMode::Combination, "组合模式", "单选框组合模式"},
    {GenerationMode::Poetry, "诗词模式", "单选框诗词模式"},
    {GenerationMode::Star, "明星字库", "单选框明星字库"},
    {GenerationMode::EnglishNames, "取英文名", "单选框取英文名"},
    {GenerationMode::Nicknames, "起小名", "单选框起小名"},
};

QPushButton* Button(const char* caption, const char* objectName) {
    auto* button = new QPushButton(QString::fromUtf8(caption));
    button->setObjectName(QString::fromUtf8(objectName));
    return button;
}

QLabel* SkippedLabel(const char* objectName) {
    auto* label = new QLabel;
    label->setObjectName(QString::fromUtf8(objectName));
    return label;
}

QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    for (QWidget* w : widgets)
        row->addWidget(w);
    row->addStretch(1);
    return row;
}

} // namespace

GenerationPages::GenerationPages(MainWindow& window) : QObject(&window), m_window(window) {
    m_controller = new GenerationController(window.context(), this);
    m_controller->setModeReader([this] { return selectedMode(); });
    buildModePage();
    buildProgressPanel();
    buildClassicPage();
    buildHighScorePage();
    buildStarPage();
    m_combinationPage = new CombinationPage(window);
    m_combinationPage->badNames()->follow(m_guardBox);

    connect(m_controller, &GenerationController::runStarted, this,
            [this](GenerationMode mode, const QStringList& notes, int) { onRunStarted(mode, notes); });
    connect(m_controller, &GenerationController::rowsAccepted, this, &GenerationPages::onRows);
    connect(m_controller, &GenerationController::progress, this, &GenerationPages::onProgress);
    connect(m_controller, &GenerationController::runFinished, this, &GenerationPages::onRunFinished);
    connect(m_controller, &GenerationController::bestProgress, m_window.progressBar(),
            &QProgressBar::setValue);
    connect(m_controller, &GenerationController::bestRunFinished, this, &GenerationPages::onBestFinished);
    connect(m_controller, &GenerationController::guardSkipped, this, [this](GenerationMode mode, int skipped) {
        if (auto it = m_skipped.find(mode); it != m_skipped.end())
            it->second->setText(QStringLiteral("已跳过含不雅字或不雅谐音的名字 %1 个").arg(skipped));
    });
    connect(&m_window, &MainWindow::surnameChanged, this, [this] { clearLists(); });
    connect(&m_window, &MainWindow::profileSaved, this, [this] {
        m_controller->clearGeneratedNames();
        setFirstStepShown(false);
    });
}

void GenerationPages::setFirstStepShown(bool shown) { m_firstStep->setVisible(shown); }

void GenerationPages::buildModePage() {
    auto* group = new QGroupBox(QStringLiteral("2、选择相应的取名模式"));
    group->setObjectName(QStringLiteral("分组框模式选择"));
    group->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* grid = new QGridLayout(group);
    auto* buttons = new QButtonGroup(group);
    int index = 0;
    for (const auto& choice : kModeChoices) {
        auto* radio = new QRadioButton(QString::fromUtf8(choice.caption));
        radio->setObjectName(QString::fromUtf8(choice.objectName));
        buttons->addButton(radio);
        grid->addWidget(radio, index / 4, index % 4);
        m_modeButtons[choice.mode] = radio;
        ++index;
    }
    m_modeButtons[GenerationMode::Classic]->setChecked(true);

    QPushButton* generate = Button("3、生成名字", "按钮生成名字");
    generate->setMinimumSize(160, 40);
    connect(generate, &QPushButton::clicked, this, &GenerationPages::StartGeneration);
    m_guardBox = new QCheckBox(QStringLiteral("排除不雅字"));
    m_guardBox->setObjectName(QStringLiteral("选择框排除不雅字"));
    m_guardBox->setToolTip(QStringLiteral("每种取名模式都跳过含不雅字、谐音不雅的名字和有名的恶人之名"));
    m_guardBox->setChecked(true);
    m_controller->setGuardReader([this] { return m_guardBox->isChecked(); });

    m_firstStep = Button("1、填写宝宝信息", "按钮填写宝宝信息");
    m_firstStep->setMinimumSize(160, 40);
    m_firstStep->setToolTip(QStringLiteral("先填写宝宝的姓氏、性别和出生时间并保存，软件才能为宝宝取名"));
    m_firstStep->hide();
    connect(m_firstStep, &QPushButton::clicked, this, [this] {
        m_window.ShowTab(MainWindow::kBabyPage);
        m_window.babyPage()->surnameBox()->setFocus();
    });

    QVBoxLayout* layout = m_window.pageLayout(MainWindow::kModePage);
    layout->insertLayout(0, ButtonRow({m_firstStep}));
    layout->insertWidget(1, group);
    layout->insertLayout(2, ButtonRow({generate, m_guardBox}));
    layout->insertStretch(3, 1);
}

void GenerationPages::buildProgressPanel() {
    QGroupBox* panel = m_window.progressPanel();
    auto* layout = qobject_cast<QVBoxLayout*>(panel->layout());
    layout->insertWidget(0, new QLabel(QStringLiteral("正在生成名字,请等待……")));
    QPushButton* stop = Button("点击停止", "按钮点击停止");
    connect(stop, &QPushButton::clicked, m_controller, &GenerationController::stop);
    layout->addLayout(ButtonRow({stop}));
    for (size_t i = 0; i < m_notes.size(); ++i) {
        m_notes[i] = new QLabel;
        m_notes[i]->setObjectName(QStringLiteral("标签生成说明%1").arg(i + 1));
        layout->addWidget(m_notes[i]);
    }
}

void GenerationPages::buildClassicPage() {
    m_classicList = new QListWidget;
    m_classicList->setObjectName(QStringLiteral("超级列表框经典模式"));
    m_classicList->setViewMode(QListView::IconMode);
    m_classicList->setFlow(QListView::LeftToRight);
    m_classicList->setWrapping(true);
    m_classicList->setResizeMode(QListView::Adjust);
    m_classicList->setGridSize(QSize(96, 28));
    m_classicList->setUniformItemSizes(true);
    QPushButton* again = Button("再次生成", "按钮经典生成");
    connect(again, &QPushButton::clicked, this,
            [this] { RunGeneration(GenerationMode::Classic, RunRouting::OwnPage); });
    QVBoxLayout* layout = m_window.pageLayout(MainWindow::kClassicPage);
    layout->addWidget(m_classicList, 1);
    m_skipped[GenerationMode::Classic] = SkippedLabel("标签经典模式跳过");
    layout->addLayout(ButtonRow({again, m_skipped[GenerationMode::Classic]}));
}

void GenerationPages::buildHighScorePage() {
    m_highScoreList = new ResultList(QStringLiteral("超级列表框高分模式"), QStringLiteral("五格_天人地外总"));
    QPushButton* again = Button("再次生成", "按钮高分模式生成");
    connect(again, &QPushButton::clicked, this,
            [this] { RunGeneration(GenerationMode::HighScore, RunRouting::OwnPage); });
    QPushButton* best = Button("全部高分名字", "按钮全部高分名字");
    best->setToolTip(QStringLiteral("为高分模式能抽到的每一个名字评分，列出全部高分名字，分数高的在前"));
    connect(best, &QPushButton::clicked, this, &GenerationPages::RunBestNames);
    QVBoxLayout* layout = m_window.pageLayout(MainWindow::kHighScorePage);
    layout->addWidget(m_highScoreList, 1);
    m_skipped[GenerationMode::HighScore] = SkippedLabel("标签高分模式跳过");
    layout->addLayout(ButtonRow({again, best, m_skipped[GenerationMode::HighScore]}));
}

void GenerationPages::buildStarPage() {
    m_starList = new ResultList(QStringLiteral("超级列表框明星模式"), QStringLiteral("五格"));
    QPushButton* again = Button("再次生成", "按钮11");
    connect(again, &QPushButton::clicked, this, [this] { StartStar(RunRouting::OwnPage); });
    QPushButton* copy = Button("复制名字", "按钮复制名字");
    // CopyStarNames: no message, and an empty list copies the empty text.
    connect(copy, &QPushButton::clicked, this, [this] {
        m_window.context().dialogs->setClipboard(StarNamesText(ContentsOf(*m_starList).rows));
    });
    m_starDone = new QLabel(QStringLiteral("0"));
    m_starDone->setObjectName(QStringLiteral("标签名字已生成数"));
    m_starLeft = new QLabel(QStringLiteral("0000"));
    m_starLeft->setObjectName(QStringLiteral("标签距名字完成数"));
    QVBoxLayout* layout = m_window.pageLayout(MainWindow::kStarPage);
    layout->addWidget(m_starList, 1);
    m_skipped[GenerationMode::Star] = SkippedLabel("标签明星模式跳过");
    layout->addLayout(ButtonRow({again, copy, new QLabel(QStringLiteral("名字已生成：")), m_starDone,
                                 new QLabel(QStringLiteral("距名字完成还差：")), m_starLeft,
                                 m_skipped[GenerationMode::Star]}));
}

GenerationMode GenerationPages::selectedMode() const {
    for (const auto& [mode, button] : m_modeButtons)
        if (button->isChecked()) return mode;
    return GenerationMode::Classic;
}

void GenerationPages::selectMode(GenerationMode mode) {
    m_modeButtons.at(mode)->setChecked(true);
}

bool GenerationPages::listEmpty(GenerationMode mode) const {
    switch (mode) {
    case GenerationMode::Classic:
        return m_classicList->count() == 0;
    case GenerationMode::HighScore:
        return m_highScoreList->rowCount() == 0;
    case GenerationMode::Star:
        return m_starList->rowCount() == 0;
    default:
        return true;
    }
}

void GenerationPages::StartGeneration() {
    AppContext& context = m_window.context();
    const GenerationMode mode = selectedMode();
    const BabyProfile profile = context.currentProfile ? context.currentProfile() : BabyProfile{};
    Dialogs& dialogs = *context.dialogs;
    if (mode == GenerationMode::HighScore && profile.nameLength == "二字")
        dialogs.message("两字名由于外格固定为２，而２不是大吉数理，所以两字名分数一般较低！\r\n"
                        "此时高分模式只生成80分以上的名字，所以在高分模式下两字名可能很少或没有。\r\n"
                        "如果较少或没有名字，可切换到【经典模式】或是【明星字库】模式",
                        "提示：两字名评分一般较低");
    if (mode == GenerationMode::HighScore && profile.fixedEnabled)
        dialogs.message("当固定名字中某个字时，有可能导致没有高分名字！",
                        "提示：此时高分名字只挑选80分以上名字");

    const std::string surname = RemoveSpaces(profile.surname);
    context.setSurnameOrigin(SurnameOrigin(*context.database, surname));

    const bool needsSurname = mode != GenerationMode::EnglishNames && mode != GenerationMode::Nicknames;
    if (needsSurname && surname.empty()) {
        dialogs.message(kMissingSurname, kMissingSurnameTitle);
        m_window.ShowTab(MainWindow::kBabyPage);
        m_window.babyPage()->surnameBox()->setFocus();
        return;
    }
    auto poolRun = [&](const char* status, int page, const char* statusAfter) {
        m_window.setStatusMessage(QString::fromUtf8(status));
        m_window.usageHint()->setText(QString::fromUtf8(kUsageHint));
        m_window.ShowTab(page);
        context.currentSurname = surname;
        m_statusAfterRun = QString::fromUtf8(statusAfter);
        if (!listEmpty(mode)) {
            m_window.setStatusMessage(m_statusAfterRun);
            return;
        }
        if (mode == GenerationMode::Star)
            StartStar();
        else
            RunGeneration(mode);
        if (!m_controller->runActive()) m_window.setStatusMessage(m_statusAfterRun);
    };
    switch (mode) {
    case GenerationMode::Classic:
        poolRun("正在生成经典名字，数据量较大，请稍候....", MainWindow::kClassicPage, "");
        break;
    case GenerationMode::HighScore:
        m_notes[0]->setText(QStringLiteral("软件一次生成500个名字，可随时点停止"));
        poolRun("正在生成高分名字，数据量较大，请稍候.....", MainWindow::kHighScorePage, ".");
        break;
    case GenerationMode::Star:
        poolRun("正在生成明星名字，数据量较大，请稍候......", MainWindow::kStarPage, ".");
        break;
    case GenerationMode::Combination:
        m_window.ShowTab(MainWindow::kCombinationPage);
        m_window.usageHint()->setText(QString::fromUtf8(kUsageHint));
        break;
    case GenerationMode::Poetry:
        OpenPoetryWindow();
        break;
    case GenerationMode::EnglishNames:
        OpenEnglishNameWindow();
        break;
    case GenerationMode::Nicknames: {
        auto* nicknames = new NicknameWindow(context, &m_window);
        nicknames->setGuarded(m_guardBox->isChecked());
        nicknames->show();
        break;
    }
    }
}

void GenerationPages::OpenEnglishNameWindow() {
    // One window at a time: choosing the mode again brings the open one forward.
    if (!m_englishWindow) m_englishWindow = new EnglishNameWindow(m_window.context(), &m_window);
    m_englishWindow->show();
    m_englishWindow->raise();
    m_englishWindow->activateWindow();
}

PoetryWindow* GenerationPages::OpenPoetryWindow() {
    if (!m_poetryWindow) {
        m_poetryWindow = new PoetryWindow(m_window.context(), &m_window);
        m_poetryWindow->badNames()->follow(m_guardBox);
        if (NameActions* actions = NameActionsOf(m_window))
            actions->registerList(m_poetryWindow->resultList(), 1, NameMenu::Poetry, NameSource::Poetry);
        if (FilterWindows* filters = FilterWindowsOf(m_window))
            filters->connectSuperFilterButton(m_poetryWindow->superFilterButton());
    }
    m_poetryWindow->show();
    m_poetryWindow->raise();
    m_poetryWindow->activateWindow();
    return m_poetryWindow;
}

void GenerationPages::StartStar(RunRouting routing) {
    if (m_controller->runActive()) {
        m_window.context().dialogs->message("名字生成中……");
        return;
    }
    m_starList->clear();
    // The gender buttons are exclusive and one is always chosen once the page exists; without a profile
    // reader there is no gender to draw for.
    if (!m_window.context().currentProfile) return;
    RunGeneration(GenerationMode::Star, routing);
}

void GenerationPages::RunGeneration(GenerationMode mode, RunRouting routing) {
    if (m_controller->runActive()) {
        m_window.context().dialogs->message("名字生成中……");
        return;
    }
    switch (mode) {
    case GenerationMode::Classic:
        m_classicList->clear();
        break;
    case GenerationMode::HighScore:
        m_highScoreList->clear();
        break;
    case GenerationMode::Star:
        m_starList->clear();
        break;
    default:
        return;
    }
    m_controller->startRun(mode, m_window.context().currentProfile(), routing);
}

void GenerationPages::RunBestNames() {
    AppContext& context = m_window.context();
    if (!context.currentProfile) return;
    if (m_controller->runActive()) {
        context.dialogs->message("名字生成中……");
        return;
    }
    m_window.ShowTab(MainWindow::kHighScorePage);
    m_statusAfterRun.clear();
    m_controller->startBestRun(context.currentProfile());
}

void GenerationPages::onRunStarted(GenerationMode mode, const QStringList& notes) {
    for (auto& [listMode, label] : m_skipped)
        if (listMode == mode || m_controller->listMode() == listMode) label->clear();
    for (size_t i = 0; i < m_notes.size(); ++i)
        m_notes[i]->setText(notes.value(static_cast<int>(i)));
    m_window.progressPanel()->show();
    if (m_controller->bestRunActive()) {
        // The search knows how far it is: the bar shows that instead of the waiting animation.
        m_highScoreList->clear();
        m_window.progressBar()->setValue(0);
        m_window.setStatusMessage(QStringLiteral("正在找出全部高分名字，请稍候……"));
        return;
    }
    m_window.progressBar()->setValue(1);
    m_window.waitTimer()->start(30);
}

void GenerationPages::onRows(GenerationMode mode, const std::vector<NameRecord>& records) {
    switch (mode) {
    case GenerationMode::Classic: {
        for (const NameRecord& record : records)
            m_classicList->addItem(QString::fromStdString(record.name));
        m_classicList->scrollToBottom();
        break;
    }
    // The best names come best first: the list stays at its top while they arrive.
    case GenerationMode::HighScore:
        m_highScoreList->appendRecords(records, !m_controller->bestRunActive());
        break;
    case GenerationMode::Star:
        m_starList->appendRecords(records);
        break;
    default:
        break;
    }
}

void GenerationPages::onProgress(int done, int attempts) {
    if (m_controller->listMode() != GenerationMode::Star) return;
    m_starDone->setText(QString::number(done));
    m_starLeft->setText(QString::number(attempts - done));
}

void GenerationPages::onRunFinished() {
    m_window.waitTimer()->stop();
    m_window.progressPanel()->hide();
    m_window.setStatusMessage(m_statusAfterRun);
}

void GenerationPages::onBestFinished(int listed, int found, bool complete) {
    const QString status =
        complete ? QStringLiteral("全部高分名字：共 %1 个").arg(listed)
                 : QStringLiteral("已停止：找到 %1 个高分名字，列出 %2 个").arg(found).arg(listed);
    m_window.setStatusMessage(status);
    if (complete && listed == 0) m_window.context().dialogs->message("没有符合条件的高分名字。");
}

void GenerationPages::clearLists() {
    m_classicList->clear();
    m_highScoreList->clear();
    m_starList->clear();
}

} // namespace seldora::gui
