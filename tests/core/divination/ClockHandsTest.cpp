#include "core/divination/ClockHands.h"

#include <gtest/gtest.h>

using namespace seldora;

TEST(ClockHands, ThreeOClockPointsUpAndRight) {
    const ClockHands hands = ClockHandsAt(160, 160, 3, 0, 0);
    EXPECT_EQ(hands.centre, (ClockPoint{80, 80}));
    EXPECT_EQ(hands.hour, (ClockPoint{80 + 29, 80}));   // straight right, 80 − 51 long
    EXPECT_EQ(hands.minute, (ClockPoint{80, 80 - 41})); // straight up, 80 − 39 long
    EXPECT_EQ(hands.second, (ClockPoint{80, 80 - 47}));
    // The tail lies below the centre; its x is a hair under 80 before truncation.
    EXPECT_EQ(hands.secondTail, (ClockPoint{79, 80 + 13}));
}

TEST(ClockHands, AfternoonHoursAndTheHourHandsCreep) {
    // 15:00 draws like 3:00; at 3:30 the hour hand has moved five of its units (15°) further.
    EXPECT_EQ(ClockHandsAt(160, 160, 15, 0, 0).hour, ClockHandsAt(160, 160, 3, 0, 0).hour);
    const ClockHands half = ClockHandsAt(160, 160, 3, 30, 45);
    EXPECT_EQ(half.hour, (ClockPoint{108, 87})); // 29·cos 15° = 28.01, 29·sin 15° = 7.5
    EXPECT_EQ(half.minute, (ClockPoint{80, 121})); // straight down
    EXPECT_EQ(half.second, (ClockPoint{33, 80}));  // straight left
    // 6:00: the hour hand points down.
    EXPECT_EQ(ClockHandsAt(160, 160, 6, 0, 0).hour, (ClockPoint{80, 109}));
}

TEST(ClockHands, CentreOfAnOddSurfaceIsTruncated) {
    EXPECT_EQ(ClockHandsAt(161, 99, 0, 0, 0).centre, (ClockPoint{80, 49}));
}
