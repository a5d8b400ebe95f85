// The element chart beside the bazi report: bars, sides and the favourable element of known birth moments.
#include "core/calendar/ElementChart.h"

#include <gtest/gtest.h>

using namespace seldora;

TEST(ElementChart, BarsSidesAndTheFavourableElement) {
    struct Case {
        DateTime birth;
        const char* values; // 金 木 水 火 土, as the report writes them
        const char* same;   // elements whose bars stand on the day master's side
        const char* favoured;
        const char *sameTotal, *oppositeTotal;
    };
    const Case cases[] = {
        {{2000, 1, 1, 12}, "0 1.2 1.2 3 3", "火土", "金", "同类 土火：6", "异类 木水金：2.4"},
        {{1990, 6, 15, 10}, "2.3 0.3 2.7 3.24 0", "金土", "土", "同类 金土：2.3", "异类 火木水：6.24"},
        {{2024, 2, 10, 8}, "0 4.104 0.6 1.56 2.65", "木水", "金", "同类 木水：4.704", "异类 金土火：4.21"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        const ElementChart chart = ElementChartOf(ComputeElementProfile(c.birth));
        ASSERT_TRUE(chart.valid);
        EXPECT_EQ(chart.message, "");
        std::string values, same, favoured;
        double longest = 0;
        for (const ElementBar& bar : chart.bars) {
            values += (values.empty() ? "" : " ") + bar.valueText;
            if (bar.sameSide) same += bar.element;
            if (bar.favourable) favoured += bar.element;
            EXPECT_GE(bar.share, 0.0);
            EXPECT_LE(bar.share, 1.0);
            longest = std::max(longest, bar.share);
        }
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(std::string(chart.bars[0].element) + chart.bars[4].element, "金土") << "in the fixed order";
        EXPECT_EQ(same, c.same);
        EXPECT_EQ(favoured, c.favoured);
        EXPECT_DOUBLE_EQ(longest, 1.0) << "the strongest element fills its bar";
        EXPECT_EQ(chart.sameTotal, c.sameTotal);
        EXPECT_EQ(chart.oppositeTotal, c.oppositeTotal);
        EXPECT_EQ(chart.favourable, std::string("喜用神：") + c.favoured);
    }
}

TEST(ElementChart, NoValidBirthMomentSaysSoInsteadOfZeros) {
    for (DateTime birth : {DateTime{1850, 1, 1, 12}, DateTime{2101, 6, 1, 12}}) {
        const ElementChart chart = ElementChartOf(ComputeElementProfile(birth));
        EXPECT_FALSE(chart.valid);
        EXPECT_EQ(chart.message, kNoBirthMomentMessage);
        for (const ElementBar& bar : chart.bars)
            EXPECT_EQ(bar.valueText, "");
    }
}
