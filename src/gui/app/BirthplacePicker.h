#pragma once
// The birthplace on page 1: a province combo and a city combo over the birthplace table. Choosing a city
// offers its longitude; the longitude box beside them stays the one the charts read.
#include <QWidget>

#include <string>

class QComboBox;

namespace seldora::gui {

class BirthplacePicker : public QWidget {
    Q_OBJECT
public:
    explicit BirthplacePicker(QWidget* parent = nullptr);

    // Full names of the chosen place; both empty when none is chosen.
    std::string province() const;
    std::string city() const;

    // Shows the place with these full names, or none when the table does not hold it; emits nothing.
    void showPlace(const std::string& province, const std::string& city);

signals:
    // A city was chosen by hand: its longitude as the table writes it ("87.60").
    void longitudeChosen(const QString& longitude);

private:
    void fillCities();

    QComboBox* m_province = nullptr; // 组合框出生省份
    QComboBox* m_city = nullptr;     // 组合框出生城市
};

} // namespace seldora::gui
