#include "gui/divination/ZodiacFortunePage.h"

#include "core/divination/YearFortunes.h"
#include "core/divination/ZodiacYears.h"
#include "gui/divination/PageTextBox.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace seldora::gui {

ZodiacFortunePage::ZodiacFortunePage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("生肖运程页"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("介绍:12生肖流年运势,为你预测今年运势走向:"), this));
    m_animal = new QComboBox(this);
    m_animal->setObjectName(QStringLiteral("组合框生肖人士运程"));
    m_animal->setEditable(true);
    for (int b = 1; b <= 12; ++b) m_animal->addItem(QString::fromStdString(YearFortuneItem(b)));
    m_animal->setCurrentText(QString::fromStdString(YearFortuneItem(ZodiacBranchOfYear(kFortuneYear))));
    m_animal->setMinimumContentsLength(14);
    row->addWidget(m_animal);
    auto* starSigns = new QPushButton(QStringLiteral("星座运程"), this);
    starSigns->setObjectName(QStringLiteral("星座运程"));
    row->addWidget(starSigns);
    row->addStretch(1);
    layout->addLayout(row);
    m_text = NewPageTextBox(QStringLiteral("编辑框龙年总体运势"), this);
    layout->addWidget(m_text, 1);

    connect(m_animal, &QComboBox::activated, this, &ZodiacFortunePage::showChosenFortune);
    connect(starSigns, &QPushButton::clicked, this, &ZodiacFortunePage::starSignFortuneRequested);
}

void ZodiacFortunePage::showChosenFortune() {
    const int branch = YearFortuneItemAnimal(m_animal->currentText().toStdString());
    if (branch != 0) ShowPageText(m_text, YearFortuneText(branch));
}

} // namespace seldora::gui
