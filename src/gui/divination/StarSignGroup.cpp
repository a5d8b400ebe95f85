#include "gui/divination/StarSignGroup.h"

#include "core/divination/StarSigns.h"
#include "gui/app/WidgetText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace seldora::gui {

namespace {

// The same items as the birth date boxes of the baby page, so the profile's values copy over.
QComboBox* DateBox(const char* objectName, int first, int last, int width, const QString& initial, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromUtf8(objectName));
    combo->addItems(NumberItems(first, last, width));
    combo->setCurrentText(initial);
    return combo;
}

} // namespace

StarSignGroup::StarSignGroup(QWidget* parent) : QGroupBox(QStringLiteral("星座："), parent) {
    setObjectName(QStringLiteral("分组框星座"));
    auto* grid = new QGridLayout(this);
    m_year = DateBox("组合框名字评分年", 1970, 2060, 4, QStringLiteral("2014"), this);
    m_month = DateBox("组合框名字评分月", 1, 12, 2, QStringLiteral("01"), this);
    m_day = DateBox("组合框名字评分日", 1, 31, 2, QStringLiteral("01"), this);
    grid->addWidget(new QLabel(QStringLiteral("生日(公历)："), this), 0, 0);
    grid->addWidget(m_year, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("年"), this), 0, 2);
    grid->addWidget(m_month, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("月"), this), 0, 4);
    grid->addWidget(m_day, 0, 5);
    grid->addWidget(new QLabel(QStringLiteral("日"), this), 0, 6);
    m_sign = new QLabel(QStringLiteral("金牛座"), this);
    m_sign->setObjectName(QStringLiteral("标签今日运程1"));
    m_sign->setStyleSheet(QStringLiteral("color: #c00000; font-size: 16px; font-weight: bold;"));
    m_english = new QLabel(QStringLiteral("Aries"), this);
    m_english->setObjectName(QStringLiteral("标签星座英文"));
    m_english->setStyleSheet(QStringLiteral("color: #2060a0; font-size: 14px;"));
    grid->addWidget(new QLabel(QStringLiteral("您的星座："), this), 1, 0);
    grid->addWidget(m_sign, 1, 1, 1, 2);
    grid->addWidget(m_english, 1, 3, 1, 4);
    grid->setColumnStretch(7, 1);

    connect(m_month, &QComboBox::activated, this, &StarSignGroup::refreshStarSign);
    connect(m_day, &QComboBox::activated, this, &StarSignGroup::refreshStarSign);
}

void StarSignGroup::refreshStarSign() {
    const StarSignName sign = StarSignOf(m_month->currentText().toInt(), m_day->currentText().toInt());
    m_sign->setText(QString::fromStdString(sign.name));
    m_english->setText(QString::fromStdString(sign.english));
}

} // namespace seldora::gui
