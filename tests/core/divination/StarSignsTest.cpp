#include "core/divination/StarSigns.h"

#include <gtest/gtest.h>

using namespace seldora;

TEST(StarSigns, BoundaryDatesFallInTheRightSign) {
    struct Case {
        int month, day;
        const char *name, *english;
    };
    const Case cases[] = {
        {3, 21, "白羊座", "Aries"},      {3, 20, "双鱼座", "Pisces"},      {12, 22, "魔蝎座", "Capricorn"},
        {1, 19, "魔蝎座", "Capricorn"},  {1, 20, "水瓶座", "Aquarius"},    {11, 22, "射手座", "Sagittarius"},
        {11, 21, "天蝎座", "Scorpio"},   {6, 21, "双子座", "Gemini"},      {6, 22, "巨蟹座", "Cancer"},
        {12, 31, "魔蝎座", "Capricorn"}, {1, 1, "魔蝎座", "Capricorn"},    {2, 30, "双鱼座", "Pisces"},
        {9, 23, "天平座", "Libra"},      {2, 18, "水瓶座", "Aquarius"},
    };
    for (const Case& c : cases) {
        const StarSignName sign = StarSignOf(c.month, c.day);
        EXPECT_EQ(sign.name, c.name) << c.month << "-" << c.day;
        EXPECT_EQ(sign.english, c.english) << c.month << "-" << c.day;
    }
    EXPECT_EQ(StarSignOf(0, 5), StarSignName{});
    EXPECT_EQ(StarSignOf(13, 5), StarSignName{});
}

TEST(StarSigns, EveryDayOfTheYearHasExactlyOneSign) {
    static const int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int days[12] = {};
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= kDays[m - 1]; ++d) {
            const StarSignName sign = StarSignOf(m, d);
            int covering = 0, index = -1;
            for (size_t i = 0; i < StarSigns().size(); ++i) {
                if (StarSigns()[i].name == sign.name) index = static_cast<int>(i);
            }
            ASSERT_GE(index, 0) << m << "-" << d;
            ++days[index];
            for (const StarSign& s : StarSigns()) {
                const int at = m * 100 + d, from = s.fromMonth * 100 + s.fromDay, to = s.toMonth * 100 + s.toDay;
                covering += from <= to ? (at >= from && at <= to) : (at >= from || at <= to);
            }
            EXPECT_EQ(covering, 1) << m << "-" << d;
        }
    }
    // Each sign holds about a month.
    for (int n : days) EXPECT_GE(n, 29);
}
