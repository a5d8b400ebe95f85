#include "gui/divination/LunarClockTimePage.h"

#include "core/divination/DateTimeText.h"
#include "core/divination/LunarClockNotes.h"
#include "core/divination/LunarClockTexts.h"
#include "gui/divination/AnalogClockView.h"
#include "gui/divination/LunarClockButtons.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace seldora::gui {

LunarClockTimePage::LunarClockTimePage(Platform& platform, Dialogs& dialogs, const DateTime& now, QWidget* parent)
    : QWidget(parent), m_platform(platform), m_dialogs(dialogs) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);

    auto* top = new QHBoxLayout;
    m_clock = new AnalogClockView;
    top->addWidget(m_clock);
    auto* controls = new QGridLayout;
    controls->setVerticalSpacing(3);
    controls->addWidget(new QLabel(QStringLiteral("修改公历日期:")), 0, 0, 1, 2);
    m_date = new QDateEdit(QDate(now.year, now.month, now.day));
    m_date->setObjectName(QStringLiteral("修改公历日期"));
    m_date->setDisplayFormat(QStringLiteral("yyyy年M月d日"));
    m_date->setDateRange(QDate(1970, 1, 1), QDate(2099, 12, 31));
    m_date->setCalendarPopup(true);
    controls->addWidget(m_date, 1, 0, 1, 2);
    const char* units[3] = {"时", "分", "秒"};
    const int maxima[3] = {23, 59, 59};
    auto* timeRow = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        m_time[i] = new QSpinBox;
        m_time[i]->setObjectName(QStringLiteral("修改") + QString::fromUtf8(units[i]));
        m_time[i]->setRange(0, maxima[i]);
        timeRow->addWidget(m_time[i]);
        timeRow->addWidget(new QLabel(QString::fromUtf8(units[i])));
        connect(m_time[i], &QSpinBox::valueChanged, this, [this] {
            if (!m_live) showBoxTime();
        });
    }
    controls->addLayout(timeRow, 2, 0, 1, 2);
    m_change = CaptionedButton("修改时间");
    m_cancel = CaptionedButton("取消时间修改");
    m_confirm = CaptionedButton("确认时间修改");
    controls->addWidget(m_change, 3, 0, 1, 2);
    controls->addWidget(m_confirm, 4, 0);
    controls->addWidget(m_cancel, 4, 1);
    auto* note = new QLabel(QStringLiteral("注意:本项修改为立即修改系统日期和时间!"));
    note->setObjectName(QStringLiteral("修改时间提示"));
    note->setStyleSheet(QStringLiteral("color: #c00000;"));
    note->setWordWrap(true);
    controls->addWidget(note, 5, 0, 1, 2);
    top->addLayout(controls, 1);
    layout->addLayout(top);

    m_zones = new QComboBox;
    m_zones->setObjectName(QStringLiteral("时区"));
    for (const std::string& zone : TimeZoneNames()) m_zones->addItem(QString::fromStdString(zone));
    layout->addWidget(m_zones);
    for (int i = 0; i < 4; ++i) {
        m_worldClocks[i] = new QLabel;
        m_worldClocks[i]->setObjectName(QStringLiteral("世界时钟%1").arg(i + 1));
        layout->addWidget(m_worldClocks[i]);
    }
    layout->addStretch(1);

    connect(m_change, &QPushButton::clicked, this, &LunarClockTimePage::beginChange);
    connect(m_confirm, &QPushButton::clicked, this, &LunarClockTimePage::confirmChange);
    connect(m_cancel, &QPushButton::clicked, this, &LunarClockTimePage::cancelChange);
    setTimeBoxes(now);
    restoreButtons();
}

void LunarClockTimePage::setTimeBoxes(const DateTime& now) {
    const int values[3] = {now.hour, now.minute, now.second};
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker quiet(m_time[i]);
        m_time[i]->setValue(values[i]);
    }
}

void LunarClockTimePage::showBoxTime() { m_clock->setTime(m_time[0]->value(), m_time[1]->value(), m_time[2]->value()); }

void LunarClockTimePage::tick(const DateTime& now) {
    if (m_live) setTimeBoxes(now);
    showBoxTime();
    const std::vector<std::string> lines = WorldClockLines(now);
    for (int i = 0; i < 4; ++i) m_worldClocks[i]->setText(QString::fromStdString(lines[i]));
}

void LunarClockTimePage::restoreButtons() {
    m_change->setEnabled(true);
    m_cancel->setEnabled(false);
    m_confirm->setEnabled(false);
    m_date->setEnabled(false);
    for (QSpinBox* box : m_time) box->setReadOnly(true);
}

void LunarClockTimePage::beginChange() {
    m_live = false;
    m_change->setEnabled(false);
    m_cancel->setEnabled(true);
    m_confirm->setEnabled(true);
    m_date->setEnabled(true);
    for (QSpinBox* box : m_time) box->setReadOnly(false);
}

void LunarClockTimePage::confirmChange() {
    const QDate d = m_date->date();
    const std::string text = DateText({d.year(), d.month(), d.day()}) + std::to_string(m_time[0]->value()) + "时" +
                             std::to_string(m_time[1]->value()) + "分" + std::to_string(m_time[2]->value()) + "秒";
    if (const auto when = ParseDateTime(text)) {
        const PlatformResult result = m_platform.setClock(*when);
        if (!result.ok) m_dialogs.message("系统时间没有修改成功：" + result.error, "修改时间");
    }
    resumeLive();
}

void LunarClockTimePage::cancelChange() { resumeLive(); }

void LunarClockTimePage::resumeLive() {
    restoreButtons();
    m_live = true;
    tick(m_platform.now());
}

} // namespace seldora::gui
