#include "core/divination/Platform.h"
#include "core/divination/RecordingPlatform.h"

#include <gtest/gtest.h>

using namespace seldora;

TEST(Platform, OnlyANormalStartActsOnTheComputer) {
    EXPECT_TRUE(UsesSystemPlatform(false, nullptr, nullptr));
    EXPECT_TRUE(UsesSystemPlatform(false, "xcb", nullptr));
    EXPECT_FALSE(UsesSystemPlatform(true, "xcb", nullptr));
    EXPECT_FALSE(UsesSystemPlatform(false, "offscreen", nullptr));
    EXPECT_FALSE(UsesSystemPlatform(false, nullptr, "true"));
    EXPECT_FALSE(UsesSystemPlatform(false, nullptr, ""));
}

TEST(Platform, TheRecordingClockFollowsTheComputerMovedByItsChanges) {
    RecordingPlatform platform;
    const DateTime before = platform.now();
    ASSERT_TRUE(platform.setClock({2008, 8, 8, 20, 0, 0}).ok);
    const std::int64_t shown = SecondsOf(platform.now()) - SecondsOf({2008, 8, 8, 20, 0, 0});
    EXPECT_GE(shown, 0);
    EXPECT_LE(shown, 2);
    ASSERT_EQ(platform.clockChanges.size(), 1u);
    EXPECT_TRUE(platform.shutdown().ok);
    EXPECT_EQ(platform.shutdowns, 1);
    EXPECT_GE(before.year, 2020); // the computer's own clock was never touched: it is still today
}
