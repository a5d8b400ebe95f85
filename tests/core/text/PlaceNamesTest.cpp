#include "core/text/PlaceNames.h"

#include <gtest/gtest.h>

using namespace seldora;

TEST(PlaceNames, ProvincesLoseTheirKindAndPeoples) {
    const std::pair<const char*, const char*> cases[] = {
        {"广东省", "广东"},       {"北京市", "北京"},   {"内蒙古自治区", "内蒙古"}, {"广西壮族自治区", "广西"},
        {"宁夏回族自治区", "宁夏"}, {"新疆维吾尔自治区", "新疆"}, {"西藏自治区", "西藏"}, {"香港特别行政区", "香港"},
        {"广东", "广东"}};
    for (const auto& [full, shortName] : cases) EXPECT_EQ(ShortProvinceName(full), shortName) << full;
}

TEST(PlaceNames, CitiesLoseTheirKindAndPeoplesButKeepTwoCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"广州市", "广州"},
        {"大兴安岭地区", "大兴安岭"},
        {"兴安盟", "兴安"},
        {"神农架林区", "神农架"},
        {"延边朝鲜族自治州", "延边"},
        {"海西蒙古族藏族自治州", "海西"},
        {"克孜勒苏柯尔克孜自治州", "克孜勒苏"},
        {"博尔塔拉蒙古自治州", "博尔塔拉"},
        {"伊犁哈萨克自治州", "伊犁"},
        {"红河哈尼族彝族自治州", "红河"},
        {"黔西南布依族苗族自治州", "黔西南"},
        {"沙市", "沙市"}, // a single character is no name of its own
        {"芒市", "芒市"},
    };
    for (const auto& [full, shortName] : cases) EXPECT_EQ(ShortCityName(full), shortName) << full;
}
