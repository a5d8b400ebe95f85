#include "gui/divination/LunarClockTaskPage.h"

#include "gui/divination/LunarClockButtons.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>

namespace seldora::gui {

namespace {

constexpr const char* kTaskNames[4] = {"定时提醒保护视力", "定时提醒事务处理", "定时关机", "时间定身法"};

QLineEdit* Box(const char* name, const std::string& text, int width = 0) {
    auto* box = new QLineEdit(QString::fromStdString(text));
    box->setObjectName(QString::fromUtf8(name));
    if (width > 0) box->setFixedWidth(width);
    return box;
}

// A row of texts and boxes as they read in a sentence.
QHBoxLayout* Sentence(std::initializer_list<QWidget*> parts) {
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    for (QWidget* part : parts) row->addWidget(part);
    row->addStretch(1);
    return row;
}

QLabel* Text(const char* text) { return new QLabel(QString::fromUtf8(text)); }

std::string S(const QLineEdit* box) { return box->text().toStdString(); }

} // namespace

LunarClockTaskPage::LunarClockTaskPage(Platform& platform, Dialogs& dialogs, const DateTime& opened, QWidget* parent)
    : QWidget(parent), m_platform(platform), m_dialogs(dialogs), m_tasks(platform) {
    const TaskBoxes defaults = DefaultTaskBoxes(opened);
    for (int i = 0; i < 4; ++i) {
        m_checks[i] = new QCheckBox(QString::fromUtf8(kTaskNames[i]));
        m_checks[i]->setObjectName(QString::fromUtf8(kTaskNames[i]));
    }
    for (int i = 0; i < 3; ++i) {
        m_bars[i] = new QProgressBar;
        m_bars[i]->setObjectName(QStringLiteral("进度条%1").arg(i + 1));
        m_bars[i]->setTextVisible(false);
        m_bars[i]->setFixedHeight(10);
        m_bars[i]->setRange(0, 1);
        m_bars[i]->setValue(0);
    }
    m_restStart = Box("提醒开始时间", defaults.restStart, 170);
    m_restInterval = Box("提醒间隔", defaults.restInterval, 36);
    m_reminderTime = Box("提醒时间", defaults.reminderTime, 170);
    m_reminderText = Box("提醒内容", defaults.reminderText);
    m_shutdownTime = Box("关机时间", defaults.shutdownTime, 170);
    m_holdTime = Box("固定时间", defaults.holdTime, 170);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(m_checks[0]);
    layout->addLayout(Sentence({Text("自"), m_restStart, Text("起，每隔"), m_restInterval, Text("分钟提醒一次。")}));
    layout->addWidget(m_bars[0]);
    layout->addWidget(m_checks[1]);
    layout->addLayout(Sentence({Text("在"), m_reminderTime, Text("时间到时，提醒内容为：")}));
    layout->addWidget(m_reminderText);
    layout->addWidget(m_bars[1]);
    layout->addLayout(Sentence({m_checks[2], Text("至"), m_shutdownTime, Text("时，立即关闭计算机。")}));
    layout->addWidget(m_bars[2]);
    layout->addLayout(Sentence({m_checks[3]}));
    layout->addLayout(Sentence({Text("将时间一直固定在:"), m_holdTime, Text("不变!")}));
    auto* buttons = new QHBoxLayout;
    QPushButton* start = CaptionedButton("开始执行设定事务");
    QPushButton* cancel = CaptionedButton("取消所有执行事务");
    buttons->addWidget(start);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    layout->addStretch(1);

    connect(start, &QPushButton::clicked, this, &LunarClockTaskPage::startTasks);
    connect(cancel, &QPushButton::clicked, this, &LunarClockTaskPage::untickTasks);
}

TaskBoxes LunarClockTaskPage::boxes() const {
    TaskBoxes b;
    b.rest = m_checks[0]->isChecked();
    b.reminder = m_checks[1]->isChecked();
    b.shutdown = m_checks[2]->isChecked();
    b.hold = m_checks[3]->isChecked();
    b.restStart = S(m_restStart);
    b.restInterval = S(m_restInterval);
    b.reminderTime = S(m_reminderTime);
    b.reminderText = S(m_reminderText);
    b.shutdownTime = S(m_shutdownTime);
    b.holdTime = S(m_holdTime);
    return b;
}

void LunarClockTaskPage::startTasks() {
    const auto refusals = m_tasks.start(boxes(), m_platform.now());
    showBars();
    for (const TaskMessage& refusal : refusals) m_dialogs.message(refusal.text, refusal.title);
}

void LunarClockTaskPage::untickTasks() {
    for (QCheckBox* check : m_checks) check->setChecked(false);
}

void LunarClockTaskPage::showBars() {
    const TaskBar bars[3] = {m_tasks.restBar(), m_tasks.reminderBar(), m_tasks.shutdownBar()};
    for (int i = 0; i < 3; ++i) {
        // A progress bar counts in int; a task years away is shown in coarser steps.
        const long long scale = bars[i].maximum / 2'000'000'000LL + 1;
        m_bars[i]->setRange(0, static_cast<int>(bars[i].maximum / scale));
        m_bars[i]->setValue(static_cast<int>(bars[i].value / scale));
    }
}

void LunarClockTaskPage::tick(const DateTime& now) {
    // Reminders never wait for their OK: the clocks, the bars and the other tasks go on while they are open.
    const std::vector<TaskMessage> messages = m_tasks.tick(now);
    showBars();
    for (const TaskMessage& message : messages)
        m_dialogs.notice(message.text, message.title);
}

} // namespace seldora::gui
