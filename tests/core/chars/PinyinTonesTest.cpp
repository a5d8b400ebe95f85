// Tones and tone-blind pinyin: what the tone tooltip, the 平仄 filter and the pinyin search rely on.
#include "core/chars/PinyinTones.h"
#include "core/chars/NamePinyin.h"
#include "core/text/Utf8.h"

#include <gtest/gtest.h>

using namespace seldora;

TEST(PinyinTones, SyllableTones) {
    const std::pair<const char*, int> cases[] = {
        {"zhāng", 1}, {"huá", 2}, {"lǐ", 3},  {"lì", 4}, {"de", 0}, {"lǚ", 3},      {"nǘ", 2},
        {"Ōu", 1},    {"li3", 3}, {"lv4", 4}, {"", 0},   {"ń", 2},  {"m\u0300", 4}, {"ế", 2},
    };
    for (const auto& [syllable, tone] : cases)
        EXPECT_EQ(SyllableTone(syllable), tone) << syllable;
}

TEST(PinyinTones, FullNamePatternUsesSurnameReadings) {
    EXPECT_EQ(FullNameTones("李明华", "李"), (std::vector<int>{3, 2, 2}));
    EXPECT_EQ(TonePattern(FullNameTones("李明华", "李")), "仄平平");
    EXPECT_EQ(ToneDigits(FullNameTones("李明华", "李")), "3-2-2");
    // 单 as a surname reads shàn, not dān.
    EXPECT_EQ(FullNameTones("单明", "单"), (std::vector<int>{4, 2}));
    EXPECT_EQ(TonePattern({1, 0}), "平轻");
}

TEST(PinyinTones, PleasingPatterns) {
    const std::pair<std::vector<int>, bool> cases[] = {
        {{1, 4, 2}, true},  // 平仄平
        {{1, 2, 4}, true},  // 平平仄
        {{3, 2, 2}, true},  // 仄平平
        {{3, 4, 1}, true},  // 仄仄平
        {{2, 3, 4}, true},  // 平仄仄
        {{2, 2, 2}, false}, // three identical tones
        {{1, 2, 1}, false}, // 平平平
        {{4, 3, 4}, false}, // 仄仄仄
        {{4, 1, 3}, true},  // 仄平仄 alternates as much as 平仄平
        {{1, 0, 2}, false}, // a neutral tone fits no pattern
        {{3, 3}, false},    {{3, 4}, true}, {{1, 1, 2, 1}, true}, {{}, false},
    };
    for (const auto& [tones, pleasing] : cases)
        EXPECT_EQ(HasPleasingTones(tones), pleasing) << ToneDigits(tones);
}

TEST(PinyinTones, TypedPinyinMatchesWhateverTheCaseToneOrUmlaut) {
    EXPECT_EQ(FoldPinyin("Lǐ Míng "), "li ming ");
    EXPECT_EQ(FoldPinyin("lü"), "lv");
    EXPECT_EQ(FoldPinyin("lu:3"), "lv");
    EXPECT_EQ(FoldPinyin("LV"), "lv");
    // Capitals fold like their small letters, tone marks and all (a name typed with Caps Lock on).
    const std::vector<std::pair<const char*, const char*>> capitals = {
        {"LǏ", "li"},     {"ĀÁǍÀ", "aaaa"},   {"ĒÉĚÈ", "eeee"}, {"ĪÍǏÌ", "iiii"}, {"ŌÓǑÒ", "oooo"},
        {"ŪÚǓÙ", "uuuu"}, {"ǕǗǙǛÜ", "vvvvv"}, {"ŃŇǸ", "nnn"},   {"Ḿ", "m"},       {"ÊẾỀ", "eee"},
    };
    for (const auto& [typed, folded] : capitals)
        EXPECT_EQ(FoldPinyin(typed), folded) << typed;
    const std::string li = FoldPinyin(NamePinyin("李", false));
    for (const char* typed : {"li", "LI", "lǐ", "li3"})
        EXPECT_TRUE(PinyinEquals(li, FoldPinyin(typed))) << typed;
    const std::string lv = FoldPinyin(NamePinyin("吕", false));
    for (const char* typed : {"lv", "lü", "lu"})
        EXPECT_TRUE(PinyinEquals(lv, FoldPinyin(typed))) << typed;
    // A typed v means ü only: 路 is not found by "lv".
    EXPECT_FALSE(PinyinEquals(FoldPinyin(NamePinyin("路", false)), "lv"));
    EXPECT_FALSE(PinyinEquals(li, "l"));
    EXPECT_TRUE(PinyinContains("mingyue", "gyu"));
    EXPECT_TRUE(PinyinContains("nvyue", "nuy"));
    EXPECT_FALSE(PinyinContains("ming", "mingy"));
    EXPECT_TRUE(PinyinContains("ming", ""));
}

// Every reading in the character tables folds to plain lower-case letters, so no stored syllable is
// unreachable by typing.
TEST(PinyinTones, EveryStoredReadingFoldsToLatinLetters) {
    size_t checked = 0;
    for (char32_t cp = 0x4E00; cp <= 0x9FFF; ++cp) {
        for (const std::string& reading : CharReadings(EncodeUtf8(cp))) {
            const std::string folded = FoldPinyin(reading);
            for (char c : folded)
                ASSERT_TRUE((c >= 'a' && c <= 'z') || c == ' ') << reading << " → " << folded;
            ++checked;
        }
    }
    EXPECT_GT(checked, 8000u);
}
