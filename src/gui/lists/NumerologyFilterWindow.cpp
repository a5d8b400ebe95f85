/*
 * Builds the numerology filter window: element options and six number boxes on top, then the run,
 * stop, export and add-all buttons, the ResultList and the notes. runFilter checks the conditions
 * and the database, then hands a NumerologyFilterRun to a FilterRunDriver, which fills the list.
 * The driver's progressed and finished signals update the two counters and re-enable the run
 * button. Each box's "..." button opens a modal table that writes back into that box. Closing the
 * window stops the driver, sets the shared worker-stop flag and shows the parent again.
 */
#include "gui/lists/NumerologyFilterWindow.h"

#include "core/text/Utf8.h"
#include "gui/app/AppContext.h"
#include "gui/generation/ResultList.h"
#include "gui/lists/ElementOptionsBox.h"
#include "gui/lists/FavouritesService.h"
#include "gui/lists/FilterRunDriver.h"
#include "gui/lists/ListButtons.h"
#include "gui/lists/NumberTableWindow.h"
#include "gui/lists/TalentTableWindow.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace seldora::gui {

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

QLabel* Wrapped(const char* text) {
    auto* label = new QLabel(U(text));
    label->setWordWrap(true);
    return label;
}

QPushButton* Button(const char* caption) {
    auto* button = new QPushButton(U(caption));
    button->setObjectName(U(caption));
    return button;
}

struct BoxDesign {
    const char* label;
    const char* objectName;
};
// Entries follow the order of the Box enum, so kBoxes[i] describes m_boxes[i]; reordering one
// without the other mislabels the boxes.
constexpr BoxDesign kBoxes[] = {{"天格", "编辑框1"}, {"人格", "编辑框五格人格"}, {"地格", "编辑框4"},
                                {"外格", "编辑框3"}, {"总格", "编辑框6"},        {"三才", "编辑框5"}};

} // namespace

NumerologyFilterWindow::NumerologyFilterWindow(AppContext& context, FavouritesService& favourites,
                                               std::function<std::string()> surname, QWidget* parent)
    : QWidget(parent, Qt::Window), m_context(context), m_favourites(favourites), m_surname(std::move(surname)) {
    setObjectName(QStringLiteral("NumerologyFilterWindow"));
    // The caption uses the surname as it is now; each run calls m_surname again.
    setWindowTitle(QString::fromStdString(NumerologyFilterCaption(RemoveSpaces(m_surname()))));

    auto* elementGroup = new QGroupBox(U("五行属性设置"));
    m_elements = new ElementOptionsBox(true);
    (new QVBoxLayout(elementGroup))->addWidget(m_elements);

    m_list = new ResultList(QStringLiteral("超级列表框超吉生成"), QStringLiteral("五格"));
    // The driver is parented to this window and fills m_list.
    m_driver = new FilterRunDriver(m_context, *m_list, this);

    auto* top = new QHBoxLayout;
    auto* settings = new QVBoxLayout;
    settings->addWidget(elementGroup);
    settings->addWidget(buildGridGroup());
    top->addLayout(settings, 3);
    top->addWidget(buildPrincipleGroup(), 2);

    auto* notes = new QVBoxLayout;
    notes->addWidget(new QLabel(U("（1）此功能过滤条件很严格，如没有名字或很少，请使用[超级筛选]。")));
    notes->addWidget(new QLabel(U("（2）五行喜用神元素，使用所有的字必须带五行（含姓）来补救。")));
    notes->addWidget(new QLabel(U("（3）双击名字可看评分，根据评分和是否好听，选择您要的名字。")));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buildButtons());
    layout->addWidget(m_list, 1);
    layout->addLayout(notes);
    resize(980, 720);
}

QWidget* NumerologyFilterWindow::buildGridGroup() {
    auto* group = new QGroupBox(U("五格三才设置"));
    auto* grid = new QGridLayout(group);
    for (int i = 0; i < kBoxCount; ++i) {
        m_boxes[i] = new QLineEdit;
        m_boxes[i]->setObjectName(U(kBoxes[i].objectName));
        m_tableButtons[i] = new QPushButton(QStringLiteral("..."));
        // The object names are built from the box labels, for example 按钮天格表.
        m_tableButtons[i]->setObjectName(QStringLiteral("按钮%1表").arg(U(kBoxes[i].label)));
        m_tableButtons[i]->setFixedWidth(36);
        grid->addWidget(new QLabel(U(kBoxes[i].label)), i, 0);
        grid->addWidget(m_boxes[i], i, 1);
        grid->addWidget(m_tableButtons[i], i, 2);
        connect(m_tableButtons[i], &QPushButton::clicked, this, [this, i] { openTable(static_cast<Box>(i)); });
    }
    // Starting contents: every number for 天格, a good-number list for each of the four grids, and a
    // good-talent list for 三才.
    m_boxes[kHeaven]->setText(QString::fromStdString(AllNumbersList()));
    for (Box b : {kPerson, kEarth, kOuter, kTotal}) m_boxes[b]->setText(U(kGoodNumbers45));
    m_boxes[kTalents]->setText(U(kGoodTalents39));
    // The cursor is put at the start so that each long list shows from its beginning.
    for (QLineEdit* box : m_boxes) box->setCursorPosition(0);
    return group;
}

QWidget* NumerologyFilterWindow::buildPrincipleGroup() {
    auto* group = new QGroupBox(U("数理 筛选原理"));
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(Wrapped(
        "名字里喜用神的元素，选择对应的五行，就可以进行后天补救。天人地外总（五格），是根据姓名的康熙笔画数计算出来的，"
        "然后再对照81灵动数（固定的参照），看是凶是吉。天地人（三才），是按数字对应五行属性计算出来的，再对照三才凶吉表"
        "（固定的参照），看是凶是吉，特别注意，三才配置极少数是吉，大多是凶。所以我们筛选时，选择吉祥的参照，就能获得五格，"
        "三才“吉”的名字。提示：在表格上点鼠标右键，可进行快捷操作！"));
    layout->addStretch(1);
    return group;
}

QLayout* NumerologyFilterWindow::buildButtons() {
    m_run = Button("数理筛选");
    auto* stop = Button("停止");
    auto* csv = Button("导出(电子表格)");
    auto* text = Button("导出(文本文件)");
    m_addAll = Button("筛选结果批量加入 【自选列表】");
    // Shows 0000 until the first progress signal arrives.
    m_counter = new QLabel(QStringLiteral("0000"));
    m_counter->setObjectName(QStringLiteral("标签超级筛选数"));
    m_matched = new QLabel;
    m_matched->setObjectName(QStringLiteral("标签筛选结果数"));

    connect(m_run, &QPushButton::clicked, this, &NumerologyFilterWindow::runFilter);
    connect(stop, &QPushButton::clicked, this, &NumerologyFilterWindow::stopFilter);
    ConnectExportButtons(*m_context.dialogs, *m_list, csv, text);
    ConnectAddAllButton(m_favourites, *m_list, m_addAll);
    // Only the examined count is used; the number of matches is read from the list's row count.
    connect(m_driver, &FilterRunDriver::progressed, this, [this](int examined, int) {
        m_counter->setText(QString::fromStdString(ExaminedCounterText(examined)));
        m_matched->setText(QStringLiteral("符合条件：%1 个").arg(m_list->rowCount()));
    });
    connect(m_driver, &FilterRunDriver::finished, this, [this] {
        m_run->setEnabled(true);
        m_matched->setText(QStringLiteral("符合条件：%1 个").arg(m_list->rowCount()));
    });

    auto* row = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{m_run, stop, csv, text, m_addAll}) row->addWidget(w);
    row->addStretch(1);
    row->addWidget(new QLabel(U("名字已生成：")));
    row->addWidget(m_counter);
    row->addSpacing(16);
    row->addWidget(m_matched);
    return row;
}

NumerologyFilterConditions NumerologyFilterWindow::conditions() const {
    NumerologyFilterConditions c;
    c.elements = m_elements->options();
    c.person = m_boxes[kPerson]->text().toStdString();
    c.earth = m_boxes[kEarth]->text().toStdString();
    c.outer = m_boxes[kOuter]->text().toStdString();
    c.total = m_boxes[kTotal]->text().toStdString();
    c.talents = m_boxes[kTalents]->text().toStdString();
    return c;
}

bool NumerologyFilterWindow::running() const { return m_driver->running(); }

void NumerologyFilterWindow::runFilter() {
    // A second click during a run does nothing. The button is also disabled while a run is going.
    if (running()) return;
    const NumerologyFilterConditions c = conditions();
    // A problem in the conditions clears the list, shows the message, and starts nothing.
    if (const std::string problem = NumerologyFilterProblem(c); !problem.empty()) {
        m_list->clear();
        m_context.dialogs->message(problem);
        return;
    }
    // Without an open database, the list and the match label are cleared and no message is shown.
    if (!m_context.database || !m_context.database->isOpen()) {
        m_list->clear();
        m_matched->clear();
        return;
    }
    // Disabled here and re-enabled only by the driver's finished signal.
    m_run->setEnabled(false);
    // The surname is read again at start, with its spaces removed.
    m_driver->start(NumerologyFilterRun(*m_context.database, RemoveSpaces(m_surname()), c));
}

void NumerologyFilterWindow::stopFilter() { m_driver->stop(); }

void NumerologyFilterWindow::openTable(Box which) {
    // Without a database no table opens.
    if (!m_context.database) return;
    QLineEdit& target = *m_boxes[which];
    if (which == kTalents) {
        // The table lives on the stack and exec blocks until it closes; the table writes into
        // target itself when confirmed.
        TalentTableWindow table(*m_context.database, target, this);
        table.exec();
        return;
    }
    // 天格 uses the heaven table, while 人格, 地格, 外格 and 总格 share the grid table.
    NumberTableWindow table(*m_context.database, which == kHeaven ? NumberTable::Heaven : NumberTable::Grid,
                            target, this);
    table.exec();
}

void NumerologyFilterWindow::closeEvent(QCloseEvent* event) {
    m_driver->stop();
    // Closing a list window stops the filter loops of the other list windows too.
    m_context.workerStop = true;
    // The parent, if there is one, is shown again when this window closes.
    if (parentWidget()) parentWidget()->show();
    QWidget::closeEvent(event);
}

} // namespace seldora::gui
