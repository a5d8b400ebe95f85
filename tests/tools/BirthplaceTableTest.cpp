// The join behind the birthplace table: division names matched to GeoNames places by pinyin, the seat
// by the first county-level division, and the reviewed overrides, which must each be needed.
#include "tools/refdb/BirthplaceTable.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace refdb;
using nlohmann::json;

namespace {

// A small country: one municipality, one province with a prefecture named after its seat (广州), one
// whose seat has another name (延边, seat 延吉), one GeoNames gets wrong (厦门: two places of its name far
// apart), one it lacks (喀什) and a county-level city under the province (仙桃).
struct Fixture {
    BirthplaceSources sources;
    UnihanData unihan;

    Fixture() {
        sources.provinces = json::parse(R"([{"code":"110000","name":"北京市","province":"11"},
            {"code":"440000","name":"广东省","province":"44"},{"code":"220000","name":"吉林省","province":"22"},
            {"code":"350000","name":"福建省","province":"35"},{"code":"650000","name":"新疆维吾尔自治区","province":"65"}])");
        sources.cities = json::parse(R"([{"code":"440100","name":"广州市","province":"44","city":"01"},
            {"code":"222400","name":"延边朝鲜族自治州","province":"22","city":"24"},
            {"code":"350200","name":"厦门市","province":"35","city":"02"},
            {"code":"653100","name":"喀什地区","province":"65","city":"31"},
            {"code":"449000","name":"广东省-省直辖县级行政区划","province":"44","city":"90"}])");
        sources.areas = json::parse(R"([{"code":"222401","name":"延吉市","province":"22","city":"24","area":"01"},
            {"code":"222402","name":"图们市","province":"22","city":"24","area":"02"},
            {"code":"449004","name":"仙桃市","province":"44","city":"90","area":"04"},
            {"code":"449021","name":"某某县","province":"44","city":"90","area":"21"}])");
        sources.places = json::parse(R"([
            {"name":"Beijing","lng":"116.39723","country":"CN","admin1":"22","admin2":""},
            {"name":"Guangzhou","lng":"113.25","country":"CN","admin1":"30","admin2":"4401"},
            {"name":"Tumen","lng":"129.84","country":"CN","admin1":"05","admin2":"2224"},
            {"name":"Yanji","lng":"129.50","country":"CN","admin1":"05","admin2":"2224"},
            {"name":"Xiamen","lng":"118.08","country":"CN","admin1":"07","admin2":"3502"},
            {"name":"Xiamen","lng":"117.50","country":"CN","admin1":"07","admin2":"3502"},
            {"name":"Kashgar","lng":"75.99","country":"CN","admin1":"13","admin2":"6531"},
            {"name":"Xiantao","lng":"113.44","country":"CN","admin1":"30","admin2":"12324193"},
            {"name":"Guangzhou","lng":"113.25","country":"US","admin1":"CA","admin2":"4401"}])");
        unihan.addText("U+5317\tkMandarin\tběi\nU+4EAC\tkMandarin\tjīng\nU+5E7F\tkMandarin\tguǎng\n"
                       "U+5DDE\tkMandarin\tzhōu\nU+5EF6\tkMandarin\tyán\nU+5409\tkMandarin\tjí\n"
                       "U+8FB9\tkMandarin\tbiān\nU+53A6\tkMandarin\tshà\nU+53A6\tkHanyuPinyin\t10.10:shà,xià\n"
                       "U+95E8\tkMandarin\tmén\nU+4ED9\tkMandarin\txiān\nU+6843\tkMandarin\ttáo\n"
                       "U+5580\tkMandarin\tkā\nU+4EC0\tkMandarin\tshí\n");
    }

    BirthplaceJoin join(const std::string& overrides) {
        std::vector<std::string> errors;
        auto rows = ParseBirthplaceOverrides(overrides, &errors);
        EXPECT_TRUE(errors.empty());
        return JoinBirthplaces(sources, unihan, rows);
    }
};

const BirthplaceRow* Row(const BirthplaceJoin& join, const std::string& city) {
    const auto it = std::find_if(join.rows.begin(), join.rows.end(), [&](const auto& r) { return r.city == city; });
    return it == join.rows.end() ? nullptr : &*it;
}

bool HasError(const BirthplaceJoin& join, const std::string& part) {
    return std::any_of(join.errors.begin(), join.errors.end(),
                       [&](const std::string& e) { return e.find(part) != std::string::npos; });
}

const char* kNeededOverrides = "# comment\n福建省\t厦门市\t118.08\t两处同名\n新疆维吾尔自治区\t喀什地区\t75.99\t拼写不同\n";

} // namespace

TEST(BirthplaceJoin, NamesSeatsAndOverridesGiveEveryDivisionItsLongitude) {
    Fixture f;
    const BirthplaceJoin join = f.join(kNeededOverrides);
    for (const auto& e : join.errors) ADD_FAILURE() << e;
    ASSERT_EQ(join.rows.size(), 6u); // the county is no city, the heading row no division
    EXPECT_EQ(join.rows.front().city, "北京市");
    EXPECT_EQ(join.rows.front().kind, "直辖市");
    EXPECT_NEAR(join.rows.front().longitude, 116.40, 0.01);
    EXPECT_DOUBLE_EQ(Row(join, "广州市")->longitude, 113.25);
    EXPECT_DOUBLE_EQ(Row(join, "延边朝鲜族自治州")->longitude, 129.50); // its first county-level city, 延吉
    EXPECT_DOUBLE_EQ(Row(join, "仙桃市")->longitude, 113.44);
    EXPECT_EQ(Row(join, "仙桃市")->kind, "县级");
    EXPECT_DOUBLE_EQ(Row(join, "厦门市")->longitude, 118.08);
    EXPECT_DOUBLE_EQ(Row(join, "喀什地区")->longitude, 75.99);
    const std::string text = BirthplaceTableText(join.rows);
    EXPECT_NE(text.find("GeoNames (CC BY 4.0)"), std::string::npos);
    EXPECT_NE(text.find("\n新疆维吾尔自治区\t喀什地区\t地级\t75.99\n"), std::string::npos) << text;
}

TEST(BirthplaceJoin, WhatTheJoinCannotPlaceStopsTheBuild) {
    Fixture f;
    const BirthplaceJoin join = f.join("");
    EXPECT_TRUE(HasError(join, "福建省/厦门市: no GeoNames place")); // two places of its name 0.58° apart
    EXPECT_TRUE(HasError(join, "新疆维吾尔自治区/喀什地区: no GeoNames place"));
    EXPECT_EQ(join.errors.size(), 2u);
}

TEST(BirthplaceJoin, EveryOverrideMustNameADivisionAndChangeItsLongitude) {
    Fixture f;
    const BirthplaceJoin unused = f.join(std::string(kNeededOverrides) + "广东省\t深圳市\t114.06\t无此地\n");
    EXPECT_TRUE(HasError(unused, "line 4 (广东省/深圳市) names no division"));
    const BirthplaceJoin same = f.join(std::string(kNeededOverrides) + "广东省\t广州市\t113.255\t重复\n");
    EXPECT_TRUE(HasError(same, "line 4 (广东省/广州市) gives the longitude the join already has"));
    const BirthplaceJoin outside = f.join(std::string(kNeededOverrides) + "广东省\t广州市\t13.25\t笔误\n");
    EXPECT_TRUE(HasError(outside, "广东省/广州市: longitude"));
}

TEST(BirthplaceJoin, OverrideRowsNeedFourFieldsAndAReason) {
    std::vector<std::string> errors;
    const auto rows = ParseBirthplaceOverrides("福建省\t厦门市\t118.08\t理由\n福建省\t厦门市\t118.08\n"
                                               "福建省\t厦门市\t东经118\t理由\n福建省\t厦门市\t118.08\t\n",
                                               &errors);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].lineNumber, 1);
    EXPECT_EQ(errors.size(), 3u);
}

// The real packages and data/places/overrides.tsv: the table is complete, and every override row is
// used and changes the longitude the join would give.
TEST(BirthplaceJoin, TheShippedOverridesAreAllNeeded) {
    std::string error;
    const std::filesystem::path out = std::filesystem::path(SELDORA_BINARY_DIR) / "Testing/birthplaces";
    std::filesystem::create_directories(out);
    EXPECT_TRUE(WriteBirthplaceTable(std::filesystem::path(SELDORA_SOURCE_DIR) / "data",
                                     std::filesystem::path(SELDORA_SOURCE_DIR) / "build-deps", FindUnihanDir(), out,
                                     &error))
        << error;
}
