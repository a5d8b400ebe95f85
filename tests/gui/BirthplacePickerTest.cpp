// The birthplace combos of page 1: a chosen city fills the longitude box, a typed longitude forgets the
// city, and the stored place comes back when the profile loads.
#include "core/app/SettingsFile.h"
#include "gui/GuiTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace seldora;
using namespace seldora::test;

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// Chooses an item as a user does, so the combo's activated signal fires.
void Choose(const WindowFixture& f, const char* combo, const char* text) {
    auto* box = f.find<QComboBox>(combo);
    ASSERT_NE(box, nullptr) << combo;
    const int index = box->findText(Q(text));
    ASSERT_GE(index, 0) << combo << " has no item " << text;
    box->setCurrentIndex(index);
    emit box->activated(index);
}

} // namespace

TEST(BirthplacePicker, ACityFillsTheLongitudeAndIsStoredAndRestored) {
    WindowFixture f;
    f.window->ShowTab(1);
    auto* province = f.find<QComboBox>("组合框出生省份");
    auto* city = f.find<QComboBox>("组合框出生城市");
    auto* longitude = f.find<QLineEdit>("编辑框出生地经度");
    ASSERT_TRUE(province && city && longitude);
    EXPECT_EQ(province->count(), 32); // none, then the 31 provinces
    EXPECT_FALSE(city->isEnabled());

    f.find<QLineEdit>("编辑框姓氏")->setText(Q("张"));
    Choose(f, "组合框出生省份", "新疆维吾尔自治区");
    EXPECT_TRUE(city->isEnabled());
    EXPECT_EQ(city->count(), 26); // none, 14 prefecture-level divisions, 11 county-level cities
    EXPECT_TRUE(longitude->text().isEmpty());
    Choose(f, "组合框出生城市", "乌鲁木齐市");
    EXPECT_EQ(longitude->text(), Q("87.60"));
    f.find<QCheckBox>("选择框真太阳时")->setChecked(true);
    f.find<QPushButton>("按钮保存设置")->click();
    const auto stored = ReadStoredProfile(f.context.dataDir / kSettingsFileName);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->birthProvince, "新疆维吾尔自治区");
    EXPECT_EQ(stored->birthCity, "乌鲁木齐市");
    EXPECT_EQ(stored->birthLongitude, "87.60");
    EXPECT_EQ(stored->solarTime, "是");

    // Another profile on the page, then the stored one loaded: the place is shown again.
    Choose(f, "组合框出生省份", "广东省");
    Choose(f, "组合框出生城市", "广州市");
    EXPECT_EQ(longitude->text(), Q("113.25"));
    f.window->loadProfile(*stored);
    EXPECT_EQ(province->currentText(), Q("新疆维吾尔自治区"));
    EXPECT_EQ(city->currentText(), Q("乌鲁木齐市"));
    EXPECT_EQ(longitude->text(), Q("87.60"));

    // A longitude typed by hand is the birthplace now; the combos let go of the city.
    longitude->setText(Q("87.7"));
    emit longitude->textEdited(longitude->text());
    EXPECT_EQ(longitude->text(), Q("87.7"));
    EXPECT_EQ(city->currentIndex(), 0);
    EXPECT_EQ(province->currentIndex(), 0);
    f.find<QPushButton>("按钮保存设置")->click();
    const auto typed = ReadStoredProfile(f.context.dataDir / kSettingsFileName);
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->birthLongitude, "87.7");
    EXPECT_EQ(typed->birthProvince, "");
    EXPECT_EQ(typed->birthCity, "");
}

// A place the table does not hold (a settings file edited by hand) shows no place and keeps the longitude.
TEST(BirthplacePicker, AStoredPlaceOutsideTheTableShowsNone) {
    WindowFixture f;
    StoredProfile stored;
    stored.surname = "张";
    stored.birthProvince = "广东省";
    stored.birthCity = "香港市";
    stored.birthLongitude = "114.17";
    f.window->loadProfile(stored);
    EXPECT_EQ(f.find<QComboBox>("组合框出生省份")->currentIndex(), 0);
    EXPECT_EQ(f.find<QComboBox>("组合框出生城市")->currentIndex(), 0);
    EXPECT_EQ(f.find<QLineEdit>("编辑框出生地经度")->text(), Q("114.17"));
}
