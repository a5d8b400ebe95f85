/*
 * A window for choosing characters from poems and making names of them. The user picks a dynasty,
 * a poet and a poem; the poem's characters appear as checkboxes, and confirming appends the
 * checked ones to the chosen text and remembers where each came from. Generating takes the
 * distinct Chinese characters of that text, prepares a poetry run through the PairingWorker and
 * streams its rows into the result list with tooltips naming their origins. The character panel
 * hides on a click in the dynasty area or when focus moves to the other lists and buttons. m_boxes
 * and m_boxOrigins are parallel vectors, rebuilt for each poem.
 */
#include "gui/generation/PoetryWindow.h"

#include "core/db/PoemDynasties.h"
#include "core/generation/CharacterPairs.h"
#include "core/generation/PairingRun.h"
#include "core/generation/PoemClauses.h"
#include "core/generation/PoemLibrary.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"
#include "gui/generation/BadNameOption.h"
#include "gui/generation/PairingWorker.h"
#include "gui/generation/ResultList.h"
#include "gui/lists/ListButtons.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace seldora::gui {

namespace {

constexpr const char* kCaption = "诗词模式";
constexpr const char* kNoPoems = "本库暂无该朝代的诗词";
constexpr const char* kNotPickable = "此字不能用于取名：GBK 编码之外，或缺少读音、五行或笔画";

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

QPushButton* Button(const QString& caption, const QString& objectName) {
    auto* button = new QPushButton(caption);
    button->setObjectName(objectName);
    return button;
}

// The number column is 56 pixels wide and the title column takes the rest.
QTreeWidget* NumberedList(const QString& objectName, const QString& title) {
    auto* list = new QTreeWidget;
    list->setObjectName(objectName);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setHeaderLabels({QStringLiteral("编号"), title});
    list->header()->resizeSection(0, 56);
    list->header()->setStretchLastSection(true);
    return list;
}

// Rows numbered from 1: column 0 the number, column 1 the text.
void FillNumbered(QTreeWidget* list, const std::vector<std::string>& texts) {
    QList<QTreeWidgetItem*> items;
    int number = 0;
    for (const std::string& text : texts)
        items << new QTreeWidgetItem({QString::number(++number), Q(text)});
    list->addTopLevelItems(items);
}

// Gives an empty string for no current item or an unselectable one, such as the "no poems" line,
// so callers treat both as nothing chosen.
std::string CurrentText(const QTreeWidget* list) {
    const QTreeWidgetItem* item = list->currentItem();
    return item && (item->flags() & Qt::ItemIsSelectable) ? item->text(1).toStdString() : std::string();
}

} // namespace

PoetryWindow::PoetryWindow(AppContext& context, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), m_context(context) {
    setObjectName(QStringLiteral("PoetryWindow"));
    setWindowTitle(QString::fromUtf8(kCaption));
    resize(1080, 760);
    // The worker is a child of this window and is destroyed with it, after the destructor body has
    // run.
    m_worker = new PairingWorker(context, this);

    auto* top = new QHBoxLayout;
    top->addWidget(buildDynastyColumn());
    top->addWidget(buildListsColumn(), 2);
    auto* right = new QVBoxLayout;
    right->addWidget(buildCharacterPanel(), 3);
    right->addWidget(
        new QLabel(QStringLiteral("6、查看下面已选汉字是否已选择好，选择好后进行第7步，生成名字")));
    m_chosen = new QPlainTextEdit;
    m_chosen->setObjectName(QStringLiteral("编辑框诗内容"));
    m_chosen->setMaximumHeight(80);
    right->addWidget(m_chosen);
    QPushButton* clear = Button(QStringLiteral("清空已选汉字"), QStringLiteral("按钮清空已选汉字"));
    // Origins are dropped with the text so that later tooltips only name the poems chosen since.
    connect(clear, &QPushButton::clicked, this, [this] {
        m_chosen->clear();
        m_chosenOrigins.clear();
    });
    auto* clearRow = new QHBoxLayout;
    clearRow->addWidget(clear);
    clearRow->addStretch(1);
    right->addLayout(clearRow);
    right->addStretch(1);
    top->addLayout(right, 3);

    // The result list takes the height the choosing area leaves, and all that an enlarged window adds.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 2);
    layout->addWidget(buildGenerationArea(), 3);
    auto* note = new QLabel(QStringLiteral(
        "说明：\n1、诗词模式是将所有选中汉字组合成不同名字，所以选取汉字较多时将花费很长时间。\n"
        "2、可将不同诗人的诗词加入选择后再生成名字。"));
    note->setObjectName(QStringLiteral("标签诗词模式说明"));
    layout->addWidget(note);

    connect(m_poets, &QTreeWidget::currentItemChanged, this, [this] { onPoetChanged(); });
    connect(m_titles, &QTreeWidget::currentItemChanged, this, [this] { onTitleChanged(); });
    // A click on the title already chosen brings its panel back when something else had hidden it.
    connect(m_titles, &QTreeWidget::itemClicked, this, [this] {
        if (!m_panel->isVisible()) onTitleChanged();
    });
    // Rows are appended after those already listed, so the row at first + i is paired with rows[i]
    // for its tooltip.
    connect(m_worker, &PairingWorker::rowsReady, this, [this](const std::vector<PairingRow>& rows) {
        const int first = m_results->rowCount();
        m_results->appendRecords(RecordsOf(rows));
        for (size_t i = 0; i < rows.size(); ++i)
            m_results->setNameToolTip(first + static_cast<int>(i), Q(NameOriginTooltip(rows[i].origins)));
    });
    // The bar's range was set to the run's total in generate.
    connect(m_worker, &PairingWorker::progress, this, [this](int done, int) { m_progress->setValue(done); });
    // When the run ends the buttons return to their idle state and the count of skipped names is
    // shown.
    connect(m_worker, &PairingWorker::finished, this, [this] {
        m_stop->setEnabled(false);
        m_generate->setEnabled(true);
        m_superFilter->setEnabled(true);
        m_generate->setText(QStringLiteral("7、生成名字"));
        m_badNames->showSkipped();
        emit runningChanged(false);
    });

    // Focus reaching any of these hides the character panel.
    for (QWidget* w : std::initializer_list<QWidget*>{m_poets, m_titles, m_results, m_generate, m_stop})
        hidePanelOnFocus(w);
    showDynasty("唐");
}

// Setting the shared flag ends this window's run, which was started with sharedStop; the worker's
// own destructor then joins the thread.
PoetryWindow::~PoetryWindow() {
    m_context.workerStop = true;
}

bool PoetryWindow::running() const {
    return m_worker->running();
}

QWidget* PoetryWindow::buildDynastyColumn() {
    auto* group = new QGroupBox(QStringLiteral("1、选朝代"));
    group->setObjectName(QStringLiteral("分组框朝代"));
    // Three buttons a row keep the column short, so that it leaves the window's height to the lists.
    auto* grid = new QGridLayout(group);
    grid->setSpacing(2);
    // Button 0 shows all dynasties; each dynasty of PoemDynasties follows, numbered from 1.
    std::vector<std::pair<QString, std::string>> buttons{{QStringLiteral("0、全部"), kAllDynasties}};
    int number = 0;
    for (const std::string& d : PoemDynasties())
        buttons.emplace_back(QString("%1.%2").arg(++number).arg(Q(d)), d);
    number = 0;
    for (const auto& [caption, dynasty] : buttons) {
        QPushButton* button = Button(caption, QStringLiteral("按钮朝代%1").arg(number));
        connect(button, &QPushButton::clicked, this, [this, dynasty] { showDynasty(dynasty); });
        // Three a row: for example the fifth button, number 4, goes to row 1, column 1.
        grid->addWidget(button, number / 3, number % 3);
        ++number;
    }
    // An empty stretching row below the buttons keeps them packed at the top.
    grid->setRowStretch(grid->rowCount(), 1);
    m_dynastyArea = group;
    // The event filter hides the panel on a mouse press in this group.
    group->installEventFilter(this);
    return group;
}

QWidget* PoetryWindow::buildListsColumn() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    m_poets = NumberedList(QStringLiteral("超级列表框诗人"), QStringLiteral("诗人"));
    m_titles = NumberedList(QStringLiteral("超级列表框诗词标题"), QStringLiteral("诗词标题"));
    column->addWidget(new QLabel(QStringLiteral("2、选择一位诗人")));
    column->addWidget(m_poets, 1);
    column->addWidget(new QLabel(QStringLiteral("3、选择一首诗词")));
    column->addWidget(m_titles, 1);
    return box;
}

QWidget* PoetryWindow::buildCharacterPanel() {
    m_panel = new QGroupBox(QStringLiteral("4、请选择下面诗词中的单字"));
    m_panel->setObjectName(QStringLiteral("分组框3"));
    auto* layout = new QVBoxLayout(m_panel);
    QPushButton* all = Button(QStringLiteral("全选"), QStringLiteral("按钮全选"));
    QPushButton* none = Button(QStringLiteral("全不选"), QStringLiteral("按钮全不选"));
    QPushButton* confirm = Button(QStringLiteral("5、确认选中"), QStringLiteral("按钮确认选中"));
    connect(all, &QPushButton::clicked, this, [this] {
        for (QCheckBox* box : m_boxes)
            setBoxSelected(box, true);
    });
    connect(none, &QPushButton::clicked, this, [this] {
        for (QCheckBox* box : m_boxes)
            setBoxSelected(box, false);
    });
    connect(confirm, &QPushButton::clicked, this, &PoetryWindow::confirmSelection);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(all);
    buttons->addWidget(none);
    buttons->addWidget(confirm);
    buttons->addWidget(new QLabel(QStringLiteral("选好后，请点【确认选中】")));
    buttons->addStretch(1);
    layout->addLayout(buttons);

    auto* rows = new QWidget;
    m_rowsLayout = new QVBoxLayout(rows);
    m_rowsLayout->setSpacing(0);
    // The layout always ends with this stretch: clearBoxes keeps it and onTitleChanged inserts the
    // poem rows before it.
    m_rowsLayout->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("滚动区诗词单字"));
    scroll->setWidgetResizable(true);
    scroll->setWidget(rows);
    layout->addWidget(scroll, 1);
    // Stays hidden until a poem is chosen.
    m_panel->hide();
    return m_panel;
}

QWidget* PoetryWindow::buildGenerationArea() {
    auto* group = new QGroupBox(
        QStringLiteral("软件根据所选汉字，连续组合出各种可能的名字，如果选择汉字较多，将生成很久，请知晓。"));
    group->setObjectName(QStringLiteral("分组框诗词生成"));
    auto* layout = new QVBoxLayout(group);
    m_generate = Button(QStringLiteral("7、生成名字"), QStringLiteral("按钮诗词生成名字"));
    connect(m_generate, &QPushButton::clicked, this, &PoetryWindow::generate);
    m_stop = Button(QStringLiteral("停止"), QStringLiteral("按钮诗词停止"));
    m_stop->setEnabled(false);
    connect(m_stop, &QPushButton::clicked, this, [this] { m_worker->stop(); });
    m_badNames = new BadNameOption(this);
    m_superFilter = Button(QStringLiteral("超级筛选"), QStringLiteral("按钮诗词超级筛选"));
    QPushButton* csv = Button(QStringLiteral("导出(电子表格)"), QStringLiteral("按钮诗词导出电子表格"));
    QPushButton* text = Button(QStringLiteral("导出(文本文件)"), QStringLiteral("按钮诗词导出文本文件"));
    m_results = new ResultList(QStringLiteral("超级列表框诗词名字"), QStringLiteral("五格"));
    ConnectExportButtons(*m_context.dialogs, *m_results, csv, text);
    hidePanelOnFocus(csv);
    hidePanelOnFocus(text);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_generate);
    buttons->addWidget(m_stop);
    buttons->addWidget(m_superFilter);
    buttons->addWidget(csv);
    buttons->addWidget(text);
    buttons->addWidget(m_badNames->box());
    buttons->addWidget(m_badNames->skippedLabel());
    buttons->addStretch(1);
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("进度条1"));
    // A range of 0 to 1 shows an empty bar; a range of 0 to 0 would show Qt's busy indicator,
    // which is why generate keeps the maximum at least 1.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    layout->addLayout(buttons);
    layout->addWidget(m_results, 1);
    layout->addWidget(m_progress);
    return group;
}

void PoetryWindow::hidePanelOnFocus(QWidget* widget) {
    widget->installEventFilter(this);
}

// Only focus changes that come from the user's own steps count; the event is always passed on
// afterwards.
bool PoetryWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool dynastyClick = watched == m_dynastyArea && event->type() == QEvent::MouseButtonPress;
    // The focus that comes back with the window is no step of the user's inside it, and it may arrive
    // after the click that chose a poem: it leaves the panel as it is.
    const bool focusMove = event->type() == QEvent::FocusIn &&
                           static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
                           static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason;
    if (dynastyClick || (watched != m_dynastyArea && focusMove)) m_panel->hide();
    return QWidget::eventFilter(watched, event);
}

// Showing a dynasty empties both lists and hides the panel before the poets are read again.
void PoetryWindow::showDynasty(const std::string& dynasty) {
    m_panel->hide();
    m_poets->clear();
    m_titles->clear();
    const auto poets = PoemLibrary(*m_context.database).poetsOf(dynasty);
    if (!poets.empty()) {
        FillNumbered(m_poets, poets);
        return;
    }
    // A line in the list's place that cannot be chosen.
    auto* note = new QTreeWidgetItem({QString(), QString::fromUtf8(kNoPoems)});
    note->setFlags(Qt::NoItemFlags);
    m_poets->addTopLevelItem(note);
}

void PoetryWindow::onPoetChanged() {
    m_titles->clear();
    const std::string poet = CurrentText(m_poets);
    if (poet.empty()) return;
    FillNumbered(m_titles, PoemLibrary(*m_context.database).titlesOf(poet));
    // The title shows the caption, 23 spaces, then the poet's name.
    setWindowTitle(QString::fromUtf8(kCaption) + QString(23, QLatin1Char(' ')) + Q(poet));
}

void PoetryWindow::clearBoxes() {
    // Everything but the last item, the trailing stretch, is removed; deleting a row widget
    // deletes its checkboxes with it.
    while (m_rowsLayout->count() > 1) {
        QLayoutItem* item = m_rowsLayout->takeAt(0);
        delete item->widget();
        delete item;
    }
    m_boxes.clear();
    m_boxOrigins.clear();
}

// The panel is shown even when the poem cannot be found, then holding no rows.
void PoetryWindow::onTitleChanged() {
    clearBoxes();
    const std::string title = CurrentText(m_titles);
    if (title.empty()) return;
    const auto poem = PoemLibrary(*m_context.database).poem(CurrentText(m_poets), title);
    m_panel->show();
    if (!poem) return;
    int at = 0;
    // Written holds every character of the clause; characters holds the pickable ones in the same
    // order, so a written character is pickable only when it equals the next unused pickable one.
    for (const ClauseRow& clause : PoemCharacterRows(poem->text)) {
        auto* row = new QWidget;
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(0);
        size_t pickable = 0;
        for (const std::string& character : clause.written) {
            auto* box = new QCheckBox(Q(character));
            box->setObjectName(QStringLiteral("选择框X"));
            box->setMinimumSize(32, 16);
            // A character a name cannot hold stays in its place in the poem, greyed out.
            const bool canPick = pickable < clause.characters.size() && clause.characters[pickable] == character;
            if (canPick) ++pickable;
            box->setEnabled(canPick);
            if (!canPick) box->setToolTip(QString::fromUtf8(kNotPickable));
            setBoxSelected(box, false);
            connect(box, &QCheckBox::clicked, this,
                    [this, box](bool checked) { setBoxSelected(box, checked); });
            rowLayout->addWidget(box);
            m_boxes.push_back(box);
            // Greyed boxes get an origin too, keeping the two vectors at the same index.
            m_boxOrigins.push_back({character, poem->title, poem->poet, clause.clause});
        }
        rowLayout->addStretch(1);
        m_rowsLayout->insertWidget(at++, row);
    }
}

// A disabled box is only greyed, never checked, so select all skips it.
void PoetryWindow::setBoxSelected(QCheckBox* box, bool selected) {
    if (!box->isEnabled()) {
        box->setStyleSheet(QStringLiteral("color: #a0a0a0;"));
        return;
    }
    box->setChecked(selected);
    box->setStyleSheet(selected ? QStringLiteral("color: #ff0000;") : QStringLiteral("color: #000000;"));
}

void PoetryWindow::confirmSelection() {
    // The 100 counts the text already chosen, not the boxes about to be added; below it the
    // characters are added without asking.
    const bool many = GbkLength(m_chosen->toPlainText().toStdString()) >= 100;
    if (!many || m_context.dialogs->confirm("一次选择太多汉字将生成很久，本次选择是否加入！", "提示")) {
        QString text = m_chosen->toPlainText();
        for (size_t i = 0; i < m_boxes.size(); ++i) {
            if (!m_boxes[i]->isChecked()) continue;
            text += m_boxes[i]->text();
            m_chosenOrigins.remember(m_boxOrigins[i]);
        }
        m_chosen->setPlainText(text);
    }
    // Whatever the answer, the panel hides and every box is unchecked.
    m_panel->hide();
    for (QCheckBox* box : m_boxes)
        setBoxSelected(box, false);
}

void PoetryWindow::generate() {
    if (m_worker->running()) return;
    if (m_chosen->toPlainText().isEmpty()) {
        m_context.dialogs->message("您没有选择诗词！");
        return;
    }
    // A character chosen from two poems (or twice from one) makes the same names: it counts once.
    const std::string chosen = ExtractChineseCharacters(m_chosen->toPlainText().toStdString());
    auto run = m_worker->prepare(DistinctCharacters(chosen), GenerationMode::Poetry);
    // prepare has already told the user why nothing can be made.
    if (!run) return;
    run->setOrigins(m_chosenOrigins);
    run->setNameFilter(m_badNames->filterFor(run->surname()));
    m_results->clear();
    m_progress->setRange(0, std::max(1, run->total()));
    m_progress->setValue(0);
    m_generate->setEnabled(false);
    m_superFilter->setEnabled(false);
    m_generate->setText(QStringLiteral("正在生成..."));
    m_stop->setEnabled(true);
    // start refuses while a run is going or once shutdown has begun; the buttons then go back to
    // their idle state and runningChanged is not emitted.
    if (!m_worker->start(std::move(run), true)) {
        m_stop->setEnabled(false);
        m_generate->setEnabled(true);
        m_superFilter->setEnabled(true);
        m_generate->setText(QStringLiteral("7、生成名字"));
        return;
    }
    emit runningChanged(true);
}

} // namespace seldora::gui
