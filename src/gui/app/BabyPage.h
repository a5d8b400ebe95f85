#pragma once
// Page 1 "1宝宝信息设置": the controls that hold the live baby profile, their reactions and the save button.
// Control names are the form names the rest of the program looks up.
#include "core/app/BabyProfile.h"
#include "core/app/ProfileSave.h"
#include "core/app/SettingsFile.h"
#include "gui/app/AppContext.h"
#include "gui/app/BabyPageController.h"

#include <QWidget>
#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace seldora::gui {

class BirthplacePicker;

class BabyPage : public QWidget {
    Q_OBJECT
public:
    explicit BabyPage(AppContext& context, QWidget* parent = nullptr);

    // The profile as the controls hold it now; a box the surname locked reads as locked.
    BabyProfile profile() const;

    // Fills the controls from the settings file in the documented order: the surname first (its reaction
    // locks the element boxes), the ticks last without touching what the surname locked.
    void loadStored(const StoredProfile& stored);

    // Puts the input focus on the control that a refused save names.
    void focusField(ProfileField field);

    QLineEdit* surnameBox() const { return m_surname; }

signals:
    // A save passed every check (and was written unless `status` says otherwise).
    void profileAccepted(bool surnameChanged, const QString& status);
    // "查看生辰八字".
    void baziRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void onSurnameChanged(const QString& text);
    void onFixedToggled(bool on);
    void onFavourableClicked(bool checked);
    void onSave();
    // Ticks and locks of the five element boxes from the profile.
    void showElements(const BabyProfile& profile);
    void showSurname(const std::string& text); // without firing the surname reaction again

    AppContext& m_context;
    BabyPageController m_controller;

    QLineEdit* m_key = nullptr; // 编辑框3
    QLabel* m_heading = nullptr; // 标签1
    QLineEdit* m_surname = nullptr;
    QComboBox* m_nameLength = nullptr;
    QRadioButton* m_boy = nullptr;
    QRadioButton* m_girl = nullptr;
    QButtonGroup* m_gender = nullptr;
    QComboBox* m_year = nullptr;
    QComboBox* m_month = nullptr;
    QComboBox* m_day = nullptr;
    QComboBox* m_hour = nullptr;
    QComboBox* m_minute = nullptr;
    QCheckBox* m_fixed = nullptr;
    QComboBox* m_fixedPosition = nullptr;
    QLineEdit* m_fixedCharacter = nullptr;
    QGroupBox* m_elementGroup = nullptr; // 分组框23
    QGroupBox* m_rule23Group = nullptr;  // 分组框24
    std::array<QCheckBox*, 5> m_elements{};
    QCheckBox* m_matchFavourable = nullptr;
    QCheckBox* m_rule23 = nullptr;
    BirthplacePicker* m_place = nullptr; // the birthplace chosen from the table, which fills m_longitude
    QLineEdit* m_longitude = nullptr;  // the birthplace's longitude, empty when unknown
    QCheckBox* m_solarTime = nullptr;  // 按真太阳时排盘
    QPushButton* m_save = nullptr;
};

} // namespace seldora::gui
