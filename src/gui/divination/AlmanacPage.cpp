#include "gui/divination/AlmanacPage.h"

#include "core/divination/AlmanacDays.h"
#include "core/divination/AlmanacYears.h"
#include "core/divination/Festivals.h"
#include "gui/divination/PageTextBox.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace seldora::gui {

AlmanacPage::AlmanacPage(Kind kind, int year, QWidget* parent) : QWidget(parent), m_kind(kind) {
    const bool days = kind == Kind::WeddingDays;
    setObjectName(days ? QStringLiteral("黄道吉日页") : QStringLiteral("节日大全页"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    auto* title = new QLabel(days ? QStringLiteral("黄道吉日（结婚吉日）") : QStringLiteral("节日大全"), this);
    title->setStyleSheet(QStringLiteral("font-weight: bold;"));
    m_year = new QSpinBox(this);
    m_year->setObjectName(days ? QStringLiteral("年份框黄道吉日") : QStringLiteral("年份框节日大全"));
    const YearRange years = AlmanacYears();
    m_year->setRange(years.first, years.last);
    m_year->setValue(year);
    m_year->setSuffix(QStringLiteral(" 年"));
    m_year->setKeyboardTracking(false);
    row->addWidget(title);
    row->addStretch(1);
    row->addWidget(new QLabel(QStringLiteral("年份："), this));
    row->addWidget(m_year);
    layout->addLayout(row);
    m_text = NewPageTextBox(days ? QStringLiteral("编辑框6") : QStringLiteral("编辑框7"), this);
    layout->addWidget(m_text, 1);

    connect(m_year, &QSpinBox::valueChanged, this, &AlmanacPage::refresh);
    refresh();
}

int AlmanacPage::DefaultYear() {
    const YearRange years = AlmanacYears();
    return std::clamp(QDate::currentDate().year(), years.first, years.last);
}

void AlmanacPage::refresh() {
    const int year = m_year->value();
    ShowPageText(m_text, m_kind == Kind::WeddingDays ? AuspiciousDaysText(year) : FestivalsText(year));
}

} // namespace seldora::gui
