// The birthplace on the command line: --place for the birth charts, the profile's stored place, and the
// table listed by `places`.
#include "cli/CliRun.h"
#include "core/app/Files.h"
#include "core/text/Gbk.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace seldora;
using test::CliRun;

namespace {

CliRun RunIn(const test::TempDir& root, std::vector<std::string> args) { return test::RunCliIn(root.path(), args); }

} // namespace

// A place gives the charts its longitude: Ürümqi's true solar time puts 23:10 Beijing time at 21:02.
TEST(PlaceOption, APlaceReadsLikeItsLongitude) {
    test::TempDir root;
    for (const std::vector<std::string> command :
         {std::vector<std::string>{"bazi", "2016-06-01", "23:10"}, {"lunar", "2016-06-01T23:10"},
          {"ziwei", "2016-06-01", "23:10"}}) {
        std::vector<std::string> byPlace = {"--json"}, byLongitude = {"--json"};
        byPlace.insert(byPlace.end(), command.begin(), command.end());
        byLongitude.insert(byLongitude.end(), command.begin(), command.end());
        for (const char* arg : {"--place", "新疆/乌鲁木齐", "--solar-time"}) byPlace.push_back(arg);
        for (const char* arg : {"--longitude", "87.60", "--solar-time"}) byLongitude.push_back(arg);
        const CliRun place = RunIn(root, byPlace);
        ASSERT_EQ(place.code, 0) << command[0] << ": " << place.err;
        EXPECT_EQ(place.out, RunIn(root, byLongitude).out) << command[0];
        EXPECT_EQ(nlohmann::json::parse(place.out)["solar_time"].get<std::string>().substr(11, 5), "21:02");
    }
}

TEST(PlaceOption, AnUnknownOrAmbiguousPlaceIsRefusedWithItsCandidates) {
    test::TempDir root;
    const struct {
        const char* place;
        std::vector<std::string> listed;
    } cases[] = {
        {"贵州/黔", {"贵州省/黔西南布依族苗族自治州", "贵州省/黔东南苗族侗族自治州", "贵州省/黔南布依族苗族自治州", "不明确"}},
        {"广东/香港", {"未找到出生地「广东/香港」", "广东省/广州市", "广东省/深圳市"}},
        {"广州", {"省/市"}},
    };
    for (const auto& c : cases) {
        const CliRun run = RunIn(root, {"bazi", "2016-06-01", "23:10", "--place", c.place});
        EXPECT_EQ(run.code, 2) << c.place;
        EXPECT_TRUE(run.out.empty()) << c.place;
        for (const auto& text : c.listed) EXPECT_NE(run.err.find(text), std::string::npos) << c.place << ": " << run.err;
    }
    const CliRun both = RunIn(root, {"bazi", "2016-06-01", "23:10", "--place", "广东/广州", "--longitude", "113"});
    EXPECT_EQ(both.code, 2);
    EXPECT_NE(both.err.find("--place 与 --longitude 不能同时使用"), std::string::npos) << both.err;
}

TEST(PlacesCommand, ListsTheTableOrOneProvince) {
    test::TempDir root;
    const CliRun all = RunIn(root, {"--json", "places"});
    ASSERT_EQ(all.code, 0) << all.err;
    const auto rows = all.objects();
    EXPECT_EQ(rows.size(), 357u);
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 3u) << row.dump();
        EXPECT_TRUE(row["province"].is_string() && row["city"].is_string() && row["longitude"].is_number()) << row.dump();
    }
    EXPECT_EQ(rows.front(), nlohmann::json::parse(R"({"province":"北京市","city":"北京市","longitude":116.4})"));

    const CliRun xinjiang = RunIn(root, {"places", "新疆"});
    ASSERT_EQ(xinjiang.code, 0) << xinjiang.err;
    EXPECT_EQ(xinjiang.out.rfind("新疆维吾尔自治区\t乌鲁木齐市\t87.60\n", 0), 0u) << xinjiang.out;
    EXPECT_EQ(std::count(xinjiang.out.begin(), xinjiang.out.end(), '\n'), 25);

    const CliRun unknown = RunIn(root, {"places", "火星"});
    EXPECT_EQ(unknown.code, 2);
    EXPECT_NE(unknown.err.find("未找到省份「火星」，可选：北京市、天津市"), std::string::npos) << unknown.err;
}

// The place is stored by its full names beside its longitude; a typed longitude or --no-place forgets it.
TEST(PlaceOption, TheProfileKeepsThePlace) {
    test::TempDir root;
    const CliRun saved = RunIn(root, {"--json", "profile", "save", "--surname", "李", "--birth", "2016-06-01T23:10",
                                      "--place", "新疆/乌鲁木齐", "--solar-time"});
    ASSERT_EQ(saved.code, 0) << saved.err;
    const CliRun bazi = RunIn(root, {"--json", "bazi", "2016-06-01", "23:10", "--place", "新疆/乌鲁木齐", "--solar-time"});
    EXPECT_EQ(nlohmann::json::parse(saved.out)["favourable"], nlohmann::json::parse(bazi.out)["favourable"]);
    const auto settings = root.path() / "seldora/data/seldora.ini";
    const std::string text = FromGbk(*ReadFileBytes(settings));
    EXPECT_NE(text.find("出生地经度=87.60\r\n按真太阳时排盘=是\r\n出生省份=新疆维吾尔自治区\r\n出生城市=乌鲁木齐市\r\n"),
              std::string::npos)
        << text;
    const CliRun shown = RunIn(root, {"profile", "show"});
    EXPECT_NE(shown.out.find("birth_city: 乌鲁木齐市\nbirth_longitude: 87.60\nbirth_province: 新疆维吾尔自治区\n"),
              std::string::npos)
        << shown.out;

    ASSERT_EQ(RunIn(root, {"profile", "save", "--longitude", "87.5"}).code, 0);
    auto json = nlohmann::json::parse(RunIn(root, {"--json", "profile", "show"}).out);
    EXPECT_EQ(json["birth_longitude"], "87.5");
    EXPECT_EQ(json["birth_province"], "");
    EXPECT_EQ(json["birth_city"], "");

    ASSERT_EQ(RunIn(root, {"profile", "save", "--place", "广东/广州"}).code, 0);
    ASSERT_EQ(RunIn(root, {"profile", "save", "--no-place", "--no-solar-time"}).code, 0);
    json = nlohmann::json::parse(RunIn(root, {"--json", "profile", "show"}).out);
    EXPECT_EQ(json["birth_longitude"], "");
    EXPECT_EQ(json["birth_city"], "");
    EXPECT_EQ(json["solar_time"], false);

    const CliRun ambiguous = RunIn(root, {"profile", "save", "--place", "贵州/黔"});
    EXPECT_EQ(ambiguous.code, 2);
    EXPECT_NE(ambiguous.err.find("不明确"), std::string::npos) << ambiguous.err;
    EXPECT_EQ(RunIn(root, {"profile", "save", "--place", "广东/广州", "--no-place"}).code, 2);
}

// A settings file edited by hand to a place the table does not hold is refused on saving, with the reason.
TEST(PlaceOption, AStoredPlaceOutsideTheTableIsRefused) {
    test::TempDir root;
    ASSERT_EQ(RunIn(root, {"profile", "save", "--surname", "李", "--place", "广东/广州"}).code, 0);
    const auto settings = root.path() / "seldora/data/seldora.ini";
    std::string text = FromGbk(*ReadFileBytes(settings));
    text.replace(text.find("广州市"), std::string("广州市").size(), "香港市");
    ASSERT_TRUE(WriteFileAtomically(settings, ToGbk(text)));
    const CliRun refused = RunIn(root, {"profile", "save", "--gender", "女"});
    EXPECT_EQ(refused.code, 2);
    EXPECT_NE(refused.err.find("出生地不在地名表中：广东省/香港市"), std::string::npos) << refused.err;
}
