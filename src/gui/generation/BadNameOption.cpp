#include "gui/generation/BadNameOption.h"

#include "core/generation/PairingRun.h"

#include <QCheckBox>
#include <QLabel>

namespace seldora::gui {

BadNameOption::BadNameOption(QObject* parent) : QObject(parent) {
    m_box = new QCheckBox(QStringLiteral("排除不雅字"));
    m_box->setObjectName(QStringLiteral("选择框排除不雅字跟随"));
    m_box->setChecked(true);
    m_box->setToolTip(QStringLiteral("跳过含有不雅字或谐音不雅的名字"));
    m_skipped = new QLabel;
    m_skipped->setObjectName(QStringLiteral("标签不雅字跳过"));
}

void BadNameOption::follow(QCheckBox* master) {
    m_box->setChecked(master->isChecked());
    // setChecked with the state a box has already emits nothing, so the two never call each other back.
    connect(master, &QCheckBox::toggled, m_box, &QCheckBox::setChecked);
    connect(m_box, &QCheckBox::toggled, master, &QCheckBox::setChecked);
}

std::function<bool(const std::string&)> BadNameOption::filterFor(const std::string& surname) {
    m_skipped->clear();
    m_count.reset();
    if (!m_box->isChecked()) return {};
    m_count = std::make_shared<std::atomic<int>>(0);
    return GuardFilter(surname, m_count);
}

void BadNameOption::showSkipped() {
    if (m_count) m_skipped->setText(QStringLiteral("已跳过含不雅字或不雅谐音的名字 %1 个").arg(m_count->load()));
}

} // namespace seldora::gui
