#include "gui/app/BirthplacePicker.h"

#include "core/calendar/Birthplaces.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>

namespace seldora::gui {

namespace {

const QString kNone = QStringLiteral("（未选）");

QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

BirthplacePicker::BirthplacePicker(QWidget* parent) : QWidget(parent) {
    m_province = new QComboBox;
    m_province->setObjectName(QStringLiteral("组合框出生省份"));
    m_province->addItem(kNone);
    for (const std::string& province : BirthplaceProvinces()) m_province->addItem(Q(province));
    m_city = new QComboBox;
    m_city->setObjectName(QStringLiteral("组合框出生城市"));
    m_city->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    fillCities();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_province);
    layout->addWidget(m_city);

    connect(m_province, &QComboBox::activated, this, [this] { fillCities(); });
    connect(m_city, &QComboBox::activated, this, [this] {
        if (const Birthplace* place = BirthplaceByNames(province(), city()))
            emit longitudeChosen(Q(LongitudeText(place->longitude)));
    });
}

std::string BirthplacePicker::province() const {
    return m_city->currentIndex() > 0 ? m_province->currentText().toStdString() : std::string{};
}

std::string BirthplacePicker::city() const {
    return m_city->currentIndex() > 0 ? m_city->currentText().toStdString() : std::string{};
}

void BirthplacePicker::showPlace(const std::string& province, const std::string& city) {
    const bool known = BirthplaceByNames(province, city) != nullptr;
    const int provinceIndex = known ? m_province->findText(Q(province)) : 0;
    m_province->setCurrentIndex(provinceIndex);
    fillCities();
    m_city->setCurrentIndex(known ? m_city->findText(Q(city)) : 0);
}

void BirthplacePicker::fillCities() {
    m_city->clear();
    m_city->addItem(kNone);
    if (m_province->currentIndex() > 0)
        for (const Birthplace* place : BirthplacesOf(m_province->currentText().toStdString()))
            m_city->addItem(Q(place->city));
    m_city->setEnabled(m_province->currentIndex() > 0);
}

} // namespace seldora::gui
