// The carried yearly fortunes: every animal once, in branch order, whatever the file order.
#include "tools/refdb/YearFortuneFile.h"

#include "core/text/Utf8.h"
#include "tools/refdb/TableFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace refdb;

namespace {

std::string Records(const std::vector<std::string>& animals) {
    std::string text;
    for (const auto& a : animals) text += "@animal " + a + "\n@text\n    " + a + "的一年\n事业运\n    顺\n%%\n";
    return text;
}

const std::vector<std::string> kAnimals = {"鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪"};

} // namespace

TEST(YearFortuneFile, TextsInBranchOrderEndedByNul) {
    std::vector<std::string> shuffled(kAnimals.rbegin(), kAnimals.rend());
    std::string error;
    const std::string blob = YearFortuneBlob(ParseRecords(Records(shuffled)), &error);
    ASSERT_FALSE(blob.empty()) << error;
    EXPECT_EQ(blob.substr(0, blob.find('\0')), "    鼠的一年\r\n事业运\r\n    顺");
    EXPECT_EQ(std::count(blob.begin(), blob.end(), '\0'), 12);
    EXPECT_EQ(blob.back(), '\0');
}

TEST(YearFortuneFile, MissingRepeatedOrUnknownAnimalsAreRefused) {
    std::vector<std::string> missing(kAnimals.begin(), kAnimals.end() - 1);
    std::vector<std::string> repeated = kAnimals;
    repeated.push_back("鼠");
    std::vector<std::string> unknown = kAnimals;
    unknown[3] = "猫";
    for (const auto& animals : {missing, repeated, unknown}) {
        std::string error;
        EXPECT_TRUE(YearFortuneBlob(ParseRecords(Records(animals)), &error).empty());
        EXPECT_FALSE(error.empty());
    }
}

TEST(YearFortuneFile, OurDataFolderHasAllTwelve) {
    std::string error;
    EXPECT_FALSE(YearFortuneBlob(ReadRecordFolder(SELDORA_SOURCE_DIR "/data/fortunes"), &error).empty()) << error;
}

// The year's spirits stand on the branches from 太岁 on 申 onwards; every text names only its own animal's spirit
// (太岁 itself, the year's lord, every text may name), no star outside the table, and no lucky direction on the
// 太岁 (西南) or 岁破 (东北) side.
TEST(YearFortuneFile, OurTextsAgreeWithTheTableOfTheYearsSpirits) {
    const auto table = ReadTableFile(SELDORA_SOURCE_DIR "/data/fortunes/year-spirits.tsv");
    ASSERT_EQ(table.size(), 12u);
    const size_t monkey = 8; // 申
    std::map<std::string, std::vector<std::string>> namesOf;
    std::set<std::string> allNames;
    for (size_t step = 0; step < table.size(); ++step) {
        const auto& row = table[step];
        ASSERT_GE(row.size(), 3u);
        EXPECT_EQ(Field(row, 0), std::to_string(step));
        EXPECT_EQ(Field(row, 1), kAnimals[(monkey + step) % 12]) << "step " << step;
        namesOf[Field(row, 1)].assign(row.begin() + 2, row.end());
        allNames.insert(row.begin() + 2, row.end());
    }
    EXPECT_EQ(namesOf["狗"].front(), "丧门");
    EXPECT_EQ(namesOf["马"].front(), "吊客");
    EXPECT_EQ(namesOf["虎"].front(), "岁破");

    // Stars the texts once named beside the table's spirits; they follow other rules and stay out.
    const std::vector<std::string> others = {"天厄", "将星", "华盖", "驿马", "天马", "栏干", "福星", "绞煞", "月德",
                                             "暴败", "天喜", "劫煞", "灾煞", "天乙", "红鸾", "飞廉", "解神",
                                             "印星", "地解", "天官", "地丧", "天寿", "文昌", "亡神", "孤辰", "披麻"};
    std::set<std::string> seen;
    for (const auto& r : ReadRecordFolder(SELDORA_SOURCE_DIR "/data/fortunes")) {
        const std::string animal = r.first("animal");
        std::string text;
        for (const auto& line : r.fields.at("text")) text += line + "\n";
        seen.insert(animal);
        for (const auto& [owner, names] : namesOf) {
            if (owner == animal) {
                EXPECT_NE(text.find(names.front()), std::string::npos) << animal << " does not name " << names.front();
                continue;
            }
            for (const auto& name : names) {
                if (name == "太岁") continue;
                EXPECT_EQ(text.find(name), std::string::npos) << animal << " names " << name;
            }
        }
        for (const auto& star : others) EXPECT_EQ(text.find(star), std::string::npos) << animal << " names " << star;
        // Every "…星" is a spirit of the table or a plain 吉星 / 凶星.
        const auto chars = seldora::Utf8Characters(text);
        for (size_t i = 0; i < chars.size(); ++i) {
            if (chars[i] != "星" || (i >= 1 && (chars[i - 1] == "吉" || chars[i - 1] == "凶"))) continue;
            ASSERT_GE(i, 2u) << animal;
            EXPECT_TRUE(allNames.count(chars[i - 2] + chars[i - 1])) << animal << ": " << chars[i - 2] << chars[i - 1] << "星";
        }
        for (const char* lucky : {"吉方在", "吉利方位在"}) {
            const size_t at = text.find(lucky);
            if (at == std::string::npos) continue;
            const std::string directions = text.substr(at, text.find("，", at) - at);
            for (const char* bad : {"西南", "东北"}) EXPECT_EQ(directions.find(bad), std::string::npos) << animal << ": " << directions;
        }
        if (text.find("太岁所在") != std::string::npos) {
            EXPECT_NE(text.find("西南方为太岁所在"), std::string::npos) << animal;
        }
    }
    EXPECT_EQ(seen.size(), 12u);
}
