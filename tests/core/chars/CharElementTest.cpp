// Elements by meaning: the examples every naming book prints, and the curated name characters as the
// program carries them after the build.
#include "core/app/Files.h"
#include "core/chars/CharElement.h"
#include "core/chars/CharTables.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace seldora;

TEST(CharElement, CustomaryExamples) {
    const std::pair<const char*, const char*> cases[] = {
        {"张", "火"}, {"王", "土"}, {"李", "火"}, {"杨", "木"}, {"周", "金"}, {"明", "水"}, {"宇", "土"},
        {"子", "水"}, {"欣", "木"}, {"文", "水"}, {"自", "火"}, {"章", "火"}, {"江", "水"}, {"海", "水"},
        {"涛", "水"}, {"林", "木"}, {"森", "木"}, {"炎", "火"}, {"鑫", "金"}, {"坤", "土"},
    };
    for (const auto& [c, e] : cases) EXPECT_EQ(CharElement(c), e) << c;
}

TEST(CharElement, OnlySingleChineseCharactersHaveOne) {
    for (const char* text : {"", "A", "江河", "。", " 江"}) EXPECT_EQ(CharElement(text), "") << text;
}

TEST(CharElement, CuratedCharactersKeepTheirElementThroughTheBuild) {
    const auto text = ReadFileBytes(std::string(SELDORA_SOURCE_DIR) + "/data/elements/curated.tsv");
    ASSERT_TRUE(text);
    std::istringstream lines(*text);
    int curated = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        const size_t tab = line.find('\t');
        const std::string c = line.substr(0, tab), element = line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1);
        EXPECT_EQ(CharElement(c), element) << c;
        ++curated;
    }
    EXPECT_GE(curated, 779);
}

TEST(CharElement, CoversMoreThanSevenThousandCharacters) {
    const CharTables& tables = CharTables::embedded();
    int with = 0;
    for (char32_t cp = 0x3400; cp <= 0x9FFF; ++cp) with += tables.element(cp) >= 0;
    EXPECT_GE(with, 7000);
}
