// The birthplace table the program carries and the search by "省/市".
#include "core/calendar/Birthplaces.h"
#include "core/calendar/SolarTime.h"
#include "core/text/Gbk.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace seldora;

namespace {

int CountKind(const std::string& kind) {
    int count = 0;
    for (const auto& place : Birthplaces()) count += place.kind == kind;
    return count;
}

} // namespace

TEST(Birthplaces, EveryLongitudeLiesInChina) {
    ASSERT_FALSE(Birthplaces().empty());
    for (const auto& place : Birthplaces()) {
        EXPECT_GE(place.longitude, kFirstChinaLongitude) << BirthplaceLabel(place);
        EXPECT_LE(place.longitude, kLastChinaLongitude) << BirthplaceLabel(place);
    }
}

TEST(Birthplaces, EveryPrefectureLevelDivisionAndMunicipalityIsThere) {
    EXPECT_EQ(CountKind("地级"), 333);
    EXPECT_EQ(CountKind("直辖市"), 4);
    for (const char* municipality : {"北京市", "天津市", "上海市", "重庆市"})
        EXPECT_NE(BirthplaceByNames(municipality, municipality), nullptr) << municipality;
    // County-level cities directly under Henan (1), Hubei (3), Hainan (5) and Xinjiang (11).
    EXPECT_EQ(CountKind("县级"), 20);
    for (const auto& place : Birthplaces())
        EXPECT_TRUE(place.kind == "地级" || place.kind == "直辖市" || place.kind == "县级") << BirthplaceLabel(place);
    EXPECT_EQ(BirthplaceProvinces().size(), 31u);
}

// The settings file that stores the chosen place is GBK.
TEST(Birthplaces, EveryNameFitsTheSettingsFile) {
    for (const auto& place : Birthplaces()) EXPECT_TRUE(GbkHoldsText(BirthplaceLabel(place))) << BirthplaceLabel(place);
}

// A name in full or short must lead to one place, or the search could never choose it.
TEST(Birthplaces, NoTwoCitiesOfAProvinceShareAName) {
    std::map<std::string, std::set<std::string>> full, shortNames;
    for (const auto& place : Birthplaces()) {
        EXPECT_TRUE(full[place.province].insert(place.city).second) << BirthplaceLabel(place);
        EXPECT_TRUE(shortNames[place.province].insert(place.cityShort).second) << BirthplaceLabel(place);
    }
}

// Every province's seat, found by its short names, lies within a few minutes of true solar time of the
// longitude an atlas gives (0.25° is one minute).
TEST(Birthplaces, EveryProvincesSeatIsThereAtItsLongitude) {
    const struct {
        const char* place;
        double longitude;
    } seats[] = {
        {"北京/北京", 116.40},   {"天津/天津", 117.20},     {"河北/石家庄", 114.51},  {"山西/太原", 112.55},
        {"内蒙古/呼和浩特", 111.75}, {"辽宁/沈阳", 123.43},   {"吉林/长春", 125.32},    {"黑龙江/哈尔滨", 126.53},
        {"上海/上海", 121.47},   {"江苏/南京", 118.80},     {"浙江/杭州", 120.16},    {"安徽/合肥", 117.23},
        {"福建/福州", 119.30},   {"江西/南昌", 115.86},     {"山东/济南", 117.00},    {"河南/郑州", 113.63},
        {"湖北/武汉", 114.30},   {"湖南/长沙", 112.94},     {"广东/广州", 113.26},    {"广西/南宁", 108.37},
        {"海南/海口", 110.33},   {"重庆/重庆", 106.55},     {"四川/成都", 104.07},    {"贵州/贵阳", 106.63},
        {"云南/昆明", 102.83},   {"西藏/拉萨", 91.12},      {"陕西/西安", 108.94},    {"甘肃/兰州", 103.83},
        {"青海/西宁", 101.78},   {"宁夏/银川", 106.23},     {"新疆/乌鲁木齐", 87.62},
    };
    for (const auto& seat : seats) {
        const BirthplaceSearch search = FindBirthplace(seat.place);
        ASSERT_NE(search.place, nullptr) << seat.place << ": " << search.message;
        EXPECT_NE(search.place->kind, "县级") << seat.place;
        EXPECT_NEAR(search.place->longitude, seat.longitude, 0.25) << seat.place;
    }
}

// The seats the join of names and GeoNames could not place by itself.
TEST(Birthplaces, ReviewedSeatsHaveTheirOwnLongitudes) {
    const struct {
        const char* place;
        double longitude;
    } seats[] = {{"福建/厦门", 118.09},   {"新疆/喀什", 75.99},   {"四川/甘孜", 101.96},
                 {"四川/阿坝", 102.22},   {"黑龙江/大兴安岭", 124.12}, {"新疆/伊犁", 81.32},
                 {"云南/红河", 103.38}};
    for (const auto& seat : seats) {
        const BirthplaceSearch search = FindBirthplace(seat.place);
        ASSERT_NE(search.place, nullptr) << seat.place << ": " << search.message;
        EXPECT_NEAR(search.place->longitude, seat.longitude, 0.05) << seat.place;
    }
}

TEST(Birthplaces, PlacesAreFoundByFullOrShortNames) {
    const struct {
        const char* text;
        const char* label;
    } cases[] = {
        {"广东/广州", "广东省/广州市"},
        {"广东省/广州市", "广东省/广州市"},
        {" 广东省 / 广州 ", "广东省/广州市"},
        {"广东／广州", "广东省/广州市"},
        {"新疆/乌鲁木齐", "新疆维吾尔自治区/乌鲁木齐市"},
        {"新疆维吾尔自治区/喀什地区", "新疆维吾尔自治区/喀什地区"},
        {"内蒙古/兴安", "内蒙古自治区/兴安盟"},
        {"吉林/吉林", "吉林省/吉林市"},
        {"青海/海南", "青海省/海南藏族自治州"},
        {"吉林/延边", "吉林省/延边朝鲜族自治州"},
        {"新疆/克孜勒苏", "新疆维吾尔自治区/克孜勒苏柯尔克孜自治州"},
        {"湖北/仙桃", "湖北省/仙桃市"},
        {"重庆/重庆市", "重庆市/重庆市"},
        {"黑龙江/大兴", "黑龙江省/大兴安岭地区"}, // the start of a name that fits one place
    };
    for (const auto& c : cases) {
        const BirthplaceSearch search = FindBirthplace(c.text);
        ASSERT_NE(search.place, nullptr) << c.text << ": " << search.message;
        EXPECT_EQ(BirthplaceLabel(*search.place), c.label) << c.text;
    }
}

TEST(Birthplaces, AnAmbiguousPlaceListsItsCandidates) {
    const BirthplaceSearch search = FindBirthplace("贵州/黔");
    EXPECT_EQ(search.place, nullptr);
    ASSERT_EQ(search.candidates.size(), 3u);
    for (const char* label : {"贵州省/黔西南布依族苗族自治州", "贵州省/黔东南苗族侗族自治州", "贵州省/黔南布依族苗族自治州"})
        EXPECT_NE(search.message.find(label), std::string::npos) << search.message;
    EXPECT_NE(search.message.find("不明确"), std::string::npos);
}

TEST(Birthplaces, AnUnknownPlaceListsWhatItMayHaveMeant) {
    // A province it knows and a city it does not: the cities of the province.
    const BirthplaceSearch city = FindBirthplace("广东/香港");
    EXPECT_EQ(city.place, nullptr);
    EXPECT_EQ(city.candidates.size(), BirthplacesOf("广东").size());
    EXPECT_NE(city.message.find("未找到出生地「广东/香港」"), std::string::npos) << city.message;
    EXPECT_NE(city.message.find("广东省/深圳市"), std::string::npos) << city.message;
    // A city it knows under another province: that city.
    const BirthplaceSearch province = FindBirthplace("广西/广州");
    ASSERT_EQ(province.candidates.size(), 1u);
    EXPECT_EQ(BirthplaceLabel(*province.candidates[0]), "广东省/广州市");
    // Neither, or not in the form 省/市: the form.
    for (const char* text : {"火星/火", "广州", "广东/", "/广州", ""}) {
        const BirthplaceSearch none = FindBirthplace(text);
        EXPECT_EQ(none.place, nullptr) << text;
        EXPECT_TRUE(none.candidates.empty()) << text;
        EXPECT_NE(none.message.find("省/市"), std::string::npos) << text << ": " << none.message;
    }
}

TEST(Birthplaces, AProvinceIsListedByAnyOfItsNames) {
    EXPECT_EQ(BirthplacesOf("新疆").size(), 25u); // 14 prefecture-level divisions, 11 county-level cities
    EXPECT_EQ(BirthplacesOf("新疆维吾尔自治区").size(), 25u);
    EXPECT_EQ(BirthplacesOf("广东").size(), 21u);
    EXPECT_EQ(BirthplacesOf("").size(), Birthplaces().size());
    EXPECT_TRUE(BirthplacesOf("火星").empty());
}

TEST(Birthplaces, MalformedLinesOfATableAreLeftOut) {
    const auto places = ParseBirthplaces("# comment\n广东省\t广州市\t地级\t113.25\n广东省\t深圳市\t地级\n"
                                         "广东省\t珠海市\t地级\t113.5x\n\n海南省\t三亚市\t地级\t109.51");
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].cityShort, "广州");
    EXPECT_EQ(places[1].provinceShort, "海南");
    EXPECT_DOUBLE_EQ(places[1].longitude, 109.51);
    EXPECT_EQ(LongitudeText(87.6), "87.60");
}
