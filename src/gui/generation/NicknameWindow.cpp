/*
 * Builds the pet-name window: pattern radio buttons, a generate button, a custom-judge button with
 * its input box, and a tree list of judged rows. Generating makes a NicknameJudge for the current
 * surname and starts a zero-interval timer; each tick, step draws characters and appends judged
 * rows until kNicknameRowsPerRun rows exist or the shared workerStop flag is set, then sorts them
 * by verdict and lists them again. The window sets workerStop when it opens and when a run ends,
 * and clears it when a run starts. While the timer runs, generating, custom judging and closing
 * are all refused.
 */
#include "gui/generation/NicknameWindow.h"

#include "core/text/Utf8.h"
#include "gui/app/AppContext.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace seldora::gui {

namespace {

// A tick adds rows for a few milliseconds, so the window repaints and takes clicks between them.
constexpr qint64 kTickMilliseconds = 10;

// Column order matches both the header labels and the texts array of appendRow, and kColumnCount
// sizes that array, so a new column needs all three changed together.
enum Column { kNumber, kNickname, kPinyin, kElements, kStrokes, kSummary, kVerdict, kColumnCount };

// The label has no parent here; adding it to a layout gives it the window as parent.
QLabel* WrappedLabel(const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text));
    label->setWordWrap(true);
    return label;
}

struct PatternChoice {
    NicknamePattern pattern;
    const char* caption;
    const char* example;
    const char* objectName;
};
// Each entry makes one radio button in this order, left to right; a pattern missing here has no
// button, and selectPattern would then throw from map::at.
constexpr PatternChoice kPatterns[] = {
    {NicknamePattern::Double, "【AA型】", "如(贝贝)", "单选框AA型"},
    {NicknamePattern::Little, "【小A型】", "如(小宇)", "单选框小A型"},
    {NicknamePattern::Er, "【A儿型】", "如(花儿)", "单选框A儿型"},
};

} // namespace

// The random source is seeded from the clock, so each window draws differently unless setSeed is
// called before generating.
NicknameWindow::NicknameWindow(AppContext& context, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), m_context(context), m_mainWindow(mainWindow), m_tables(*context.database),
      m_random(Random::ClockSeed()) {
    setObjectName(QStringLiteral("NicknameWindow"));
    // An accepted close destroys the window, so any pointer to it held elsewhere must be guarded.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("取小名"));
    resize(1000, 640);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WrappedLabel("“小名”一般只在家庭和亲朋好友之间使用。但“小名”却是我们“尊姓大名”的前身。"
                                   "同一小名，不同人使用，数里评价不同"));
    layout->addWidget(WrappedLabel("提示：各地风俗习惯不同，有些地方取 小猪，小狗这样的名字还觉得很好。"));
    layout->addWidget(WrappedLabel("所认选取自已喜欢的就行，不要以为软件生成了些你自己认为不好的，就觉得软件有问题。谢谢！"));

    auto* patterns = new QHBoxLayout;
    auto* group = new QButtonGroup(this);
    for (const auto& choice : kPatterns) {
        auto* radio = new QRadioButton(QString::fromUtf8(choice.caption));
        radio->setObjectName(QString::fromUtf8(choice.objectName));
        group->addButton(radio);
        m_patternButtons[choice.pattern] = radio;
        patterns->addWidget(radio);
        patterns->addWidget(new QLabel(QString::fromUtf8(choice.example)));
        patterns->addSpacing(16);
    }
    // The group makes the buttons exclusive, and checking AA here means generate always finds one
    // checked.
    m_patternButtons[NicknamePattern::Double]->setChecked(true);
    patterns->addStretch(1);
    layout->addLayout(patterns);

    m_generate = new QPushButton(QStringLiteral("生成"));
    m_generate->setObjectName(QStringLiteral("按钮生成小名"));
    connect(m_generate, &QPushButton::clicked, this, &NicknameWindow::generate);
    m_own = new QPushButton(QStringLiteral("自定义测算"));
    m_own->setObjectName(QStringLiteral("按钮自定义测算"));
    connect(m_own, &QPushButton::clicked, this, &NicknameWindow::judgeOwn);
    // The prompt is real text, not a placeholder; the event filter empties the box on a mouse
    // release inside it.
    m_ownName = new QLineEdit(QStringLiteral("在这里输入小名"));
    m_ownName->setObjectName(QStringLiteral("编辑框1"));
    m_ownName->hide();
    m_ownName->installEventFilter(this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_generate);
    buttons->addWidget(m_own);
    buttons->addWidget(m_ownName);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    m_list = new QTreeWidget;
    m_list->setObjectName(QStringLiteral("NicknameList"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setColumnCount(kColumnCount);
    m_list->setHeaderLabels({QStringLiteral("序号"), QStringLiteral("小名"), QStringLiteral("读音"),
                             QStringLiteral("五行"), QStringLiteral("康熙笔画"), QStringLiteral("评价(双击复制)"),
                             QStringLiteral("吉凶")});
    // The verdict column gets no width: as the last section it stretches over the remaining space
    // by default.
    for (auto [column, width] : {std::pair{kNumber, 50}, {kNickname, 90}, {kPinyin, 110}, {kElements, 70},
                                 {kStrokes, 100}, {kSummary, 470}})
        m_list->setColumnWidth(column, width);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { copyRow(item); });
    layout->addWidget(m_list, 1);

    // With interval 0 the timeout fires whenever the event loop is idle, so steps run back to back
    // with repaints and clicks handled between them.
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &NicknameWindow::step);

    // Setting the shared flag ends long loops of other windows that poll it, and generate clears
    // it again for this window's run.
    if (m_mainWindow) m_mainWindow->hide();
    m_context.workerStop = true;
}

void NicknameWindow::closeEvent(QCloseEvent* event) {
    // A close during a run is ignored; the run ends on its own or when another window sets
    // workerStop.
    if (generating()) {
        event->ignore();
        return;
    }
    // Shown before this window goes, so the program always has a window on screen and does not end here.
    // (Without a close the window goes only with the main window itself.)
    if (m_mainWindow) m_mainWindow->show();
    event->accept();
}

bool NicknameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ownName && event->type() == QEvent::MouseButtonRelease) m_ownName->clear();
    return QWidget::eventFilter(watched, event);
}

// Throws std::out_of_range for a pattern with no button.
void NicknameWindow::selectPattern(NicknamePattern pattern) { m_patternButtons.at(pattern)->setChecked(true); }

// A surname set by a pairing run wins; otherwise the live profile's surname without spaces, or an
// empty string when there is no profile.
std::string NicknameWindow::surname() const {
    if (!m_context.currentSurname.empty()) return m_context.currentSurname;
    return m_context.currentProfile ? RemoveSpaces(m_context.currentProfile().surname) : std::string();
}

// The pattern and surname are read once here, so changing the radio buttons during a run does not
// affect it.
void NicknameWindow::generate() {
    if (generating()) return;
    m_list->clear();
    m_rows.clear();
    m_context.workerStop = false;
    // One pattern is always chosen: the buttons are exclusive and the window opens with AA.
    for (const auto& [pattern, button] : m_patternButtons)
        if (button->isChecked()) m_pattern = pattern;
    m_judge = std::make_unique<NicknameJudge>(m_tables, surname());
    m_generate->setEnabled(false);
    m_own->setEnabled(false);
    m_timer.start();
}

// Each tick works for at most kTickMilliseconds; a row's number is its draw order, so after
// sorting the numbers show where each row was drawn.
void NicknameWindow::step() {
    QElapsedTimer clock;
    clock.start();
    while (static_cast<int>(m_rows.size()) < kNicknameRowsPerRun && !m_context.workerStop &&
           clock.elapsed() < kTickMilliseconds) {
        const int number = static_cast<int>(m_rows.size()) + 1;
        const std::string c = DrawNicknameCharacter(m_pattern, m_random, m_guarded);
        m_rows.push_back(m_judge->patternRow(m_pattern, c, number));
        appendRow(m_rows.back());
    }
    // Not full and not stopped: return and let the timer call again.
    if (static_cast<int>(m_rows.size()) < kNicknameRowsPerRun && !m_context.workerStop) return;
    // A run stopped early by workerStop still reaches here, so its partial rows are sorted and
    // listed too.
    m_timer.stop();
    m_generate->setEnabled(true);
    m_own->setEnabled(true);
    // Raising the flag afterwards leaves it set, as the constructor did, until the next generate
    // clears it.
    m_context.workerStop = true;
    SortNicknamesByVerdict(m_rows);
    // The rows appended during the run are dropped and listed again in sorted order.
    m_list->clear();
    for (const NicknameRow& row : m_rows) appendRow(row);
}

void NicknameWindow::appendRow(const NicknameRow& row) {
    auto* item = new QTreeWidgetItem(m_list);
    const std::string texts[kColumnCount] = {std::to_string(row.number), row.nickname, row.pinyin, row.elements,
                                             row.strokes, row.summary, row.verdict};
    for (int column = 0; column < kColumnCount; ++column) item->setText(column, QString::fromStdString(texts[column]));
}

// Each press shows and focuses the box and empties the list; only non-empty box text gives a row,
// judged by a fresh NicknameJudge for the current surname.
void NicknameWindow::judgeOwn() {
    if (generating()) return;
    m_ownName->show();
    m_ownName->setFocus();
    m_list->clear();
    m_rows.clear();
    const std::string text = m_ownName->text().toStdString();
    if (text.empty()) return;
    m_rows.push_back(NicknameJudge(m_tables, surname()).customRow(text));
    appendRow(m_rows.back());
}

// Without a dialogs service nothing is copied; otherwise nickname, pinyin, summary and verdict are
// joined by two spaces.
void NicknameWindow::copyRow(QTreeWidgetItem* item) {
    if (!item || !m_context.dialogs) return;
    const QString text = QStringList{item->text(kNickname), item->text(kPinyin), item->text(kSummary),
                                     item->text(kVerdict)}
                             .join(QStringLiteral("  "));
    m_context.dialogs->setClipboard(text.toStdString());
}

} // namespace seldora::gui
