// The tones of a full name as the lists' tooltip and the score report show them.
#include "core/chars/NameTones.h"

#include <gtest/gtest.h>

using namespace seldora;

TEST(NameTones, TipAndVerdictOfFullNames) {
    struct Case {
        const char* name;
        const char* surname;
        const char* tip;
        bool pleasing;
    };
    const Case cases[] = {
        {"李明华", "李", "声调 3-2-2 仄平平", true},
        {"王芳芳", "王", "声调 2-1-1 平平平", false},
        {"欧阳明", "欧阳", "声调 1-2-2 平平平", false},
        {"单雄", "单", "声调 4-2 仄平", true},         // the surname reads shàn
        {"李 明 华", "李", "声调 3-2-2 仄平平", true}, // spaces are no syllables
        {"李丽丽", "李", "声调 3-4-4 仄仄仄", false},
    };
    for (const Case& c : cases) {
        const NameTones tones = NameTonesOf(c.name, c.surname);
        EXPECT_EQ(ToneTip(tones), c.tip) << c.name;
        EXPECT_EQ(tones.pleasing, c.pleasing) << c.name;
        EXPECT_FALSE(ToneVerdict(tones).empty()) << c.name;
    }
    // A character without a Chinese reading gives no tones at all, rather than tones that skip it.
    for (const char* name : {"李a", "", "李?"}) {
        const NameTones tones = NameTonesOf(name, "李");
        EXPECT_TRUE(tones.tones.empty()) << name;
        EXPECT_EQ(ToneTip(tones), "") << name;
        EXPECT_EQ(ToneVerdict(tones), "") << name;
    }
}
