// The carried yearly fortunes: every animal once, in branch order, whatever the file order.
#include "tools/refdb/YearFortuneFile.h"

#include <gtest/gtest.h>

#include <algorithm>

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
