/*
 * Checks how character origins, each a character with a poem title, poet and clause, become a
 * plain-text tooltip and an escaped HTML report section, and how ChosenOrigins keeps one origin
 * for each character.
 */
#include "core/generation/NameOrigins.h"

#include <gtest/gtest.h>

using namespace seldora;

TEST(NameOrigins, TooltipAndReportSectionQuoteEveryCharactersClause) {
    const std::vector<CharacterOrigin> origins = {{"明", "静夜思", "李白", "举头望明月"},
                                                  {"明", "静夜思", "李白", "举头望明月"},
                                                  {"<", "a&b", "某", "<script>"}};
    // The tooltip is not escaped: it has one line per origin in input order, with duplicates kept.
    EXPECT_EQ(NameOriginTooltip(origins), "明：《静夜思》李白 · 举头望明月\n明：《静夜思》李白 · 举头望明月\n"
                                          "<：《a&b》某 · <script>");
    const std::string section = NameOriginSection(origins);
    EXPECT_NE(section.find("名字出处"), std::string::npos);
    // A doubled character is quoted once; the texts are escaped.
    size_t quotes = 0;
    // Moving at one step past each hit counts every occurrence without finding the same position
    // again.
    for (size_t at = 0; (at = section.find("举头望明月", at)) != std::string::npos; ++at) ++quotes;
    EXPECT_EQ(quotes, 1u);
    EXPECT_EQ(section.find("<script>"), std::string::npos);
    EXPECT_NE(section.find("&lt;script&gt;"), std::string::npos);
    EXPECT_TRUE(NameOriginSection({}).empty());
    EXPECT_TRUE(NameOriginTooltip({}).empty());
}

TEST(NameOrigins, ChosenCharactersKeepTheirFirstPlaceAndTypedOnesHaveNone) {
    ChosenOrigins chosen;
    chosen.remember({"明", "静夜思", "李白", "举头望明月"});
    chosen.remember({"明", "春晓", "孟浩然", "夜来风雨声"});
    // 明 appears twice and 风 has no origin, so two entries come back, both holding the first origin
    // remembered for 明.
    const auto origins = chosen.originsOf("明风明");
    ASSERT_EQ(origins.size(), 2u);
    EXPECT_EQ(origins[0].title, "静夜思");
    EXPECT_EQ(origins[1], origins[0]);
    chosen.clear();
    EXPECT_TRUE(chosen.originsOf("明").empty());
}
