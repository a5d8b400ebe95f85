#include "core/app/Theme.h"

#include <gtest/gtest.h>

#include <set>

using namespace seldora;

TEST(Theme, ContrastRatioMatchesKnownValues) {
    struct Case {
        Rgb a, b;
        double ratio;
    } cases[] = {
        {{0, 0, 0}, {255, 255, 255}, 21.0},
        {{255, 255, 255}, {0, 0, 0}, 21.0},
        {{0x77, 0x77, 0x77}, {255, 255, 255}, 4.48}, // the grey that just misses 4.5 on white
        {{0x76, 0x76, 0x76}, {255, 255, 255}, 4.54},
        {{0xff, 0, 0}, {255, 255, 255}, 4.0},
        {{0x12, 0x34, 0x56}, {0x12, 0x34, 0x56}, 1.0},
    };
    for (const auto& c : cases) EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << HexText(c.a) << HexText(c.b);
}

TEST(Theme, BlendGoesFromTheUnderToTheOverColour) {
    const Rgb under{200, 100, 0}, over{0, 100, 200};
    EXPECT_EQ(Blend(under, over, 0), under);
    EXPECT_EQ(Blend(under, over, 1), over);
    EXPECT_EQ(Blend(under, over, 0.5), (Rgb{100, 100, 100}));
}

TEST(Theme, ADefaultAndTwelveDistinctSkins) {
    const auto& themes = Themes();
    ASSERT_EQ(themes.size(), 1u + kSkinButtonCount);
    std::set<std::string> names;
    std::set<std::string> looks;
    for (const auto& t : themes) {
        names.insert(t.name);
        looks.insert(HexText(t.window) + HexText(t.bar));
    }
    EXPECT_EQ(names.size(), themes.size());
    EXPECT_EQ(looks.size(), themes.size());
}

// Every theme keeps its text readable: at least 4.5:1 wherever text meets a background, the darkest point
// of the background picture included.
TEST(Theme, EveryTextColourPairReachesFourAndAHalfToOne) {
    for (const auto& t : Themes()) {
        const auto pairs = ReadablePairs(t);
        EXPECT_GE(pairs.size(), 20u);
        for (const auto& p : pairs)
            EXPECT_GE(ContrastRatio(p.text, p.background), 4.5)
                << t.name << ": " << p.what << " " << HexText(p.text) << " on " << HexText(p.background);
        // The picture is a shade, not a second background: it stays faint against the window.
        EXPECT_LT(ContrastRatio(PictureShade(t), t.window), 1.35) << t.name;
        // Disabled text is told apart from the window, though it need not be read easily.
        EXPECT_GE(ContrastRatio(t.disabledText, t.window), 2.5) << t.name;
    }
}

TEST(Theme, StyleSheetUsesOnlyTheThemesColours) {
    for (const auto& t : Themes()) {
        const std::string sheet = ThemeStyleSheet(t);
        EXPECT_EQ(sheet.find('@'), std::string::npos) << t.name;
        for (const Rgb c : {t.window, t.windowText, t.base, t.bar, t.barText, t.highlight, t.chunk, t.alert})
            EXPECT_NE(sheet.find(HexText(c)), std::string::npos) << t.name << " " << HexText(c);
        EXPECT_NE(sheet.find("*[textRole=\"alert\"] { color: " + HexText(t.alert)), std::string::npos);
    }
}
