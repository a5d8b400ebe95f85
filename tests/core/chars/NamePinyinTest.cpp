// Readings: the first reading of a name character, and the surname readings that a full name uses.
#include "core/chars/NamePinyin.h"

#include <gtest/gtest.h>

using namespace seldora;

TEST(NamePinyin, SpacedAndRunTogether) {
    EXPECT_EQ(NamePinyin("张华", true), "zhāng huá ");
    EXPECT_EQ(NamePinyin("张华", false), "zhānghuá");
    EXPECT_EQ(NamePinyin("", true), "");
    // A character without a reading stands for itself; white space is dropped.
    EXPECT_EQ(NamePinyin("A张 3", true), "A zhāng 3 ");
}

TEST(NamePinyin, NameCharactersReadTheWayParentsExpect) {
    const std::pair<const char*, const char*> cases[] = {
        {"子", "zǐ"}, {"朝", "zhāo"}, {"兴", "xīng"}, {"卓", "zhuó"}, {"晟", "shèng"},
        {"中", "zhōng"}, {"乐", "lè"}, {"曾", "céng"}, {"单", "dān"}, {"长", "cháng"},
    };
    for (const auto& [c, r] : cases) EXPECT_EQ(NamePinyin(c, false), r) << c;
    const auto readings = CharReadings("中");
    ASSERT_GE(readings.size(), 2u);
    EXPECT_EQ(readings[0], "zhōng");
    EXPECT_EQ(readings[1], "zhòng");
    EXPECT_TRUE(CharReadings("A").empty());
    EXPECT_TRUE(HasReading("江"));
    EXPECT_FALSE(HasReading("，"));
    EXPECT_FALSE(HasReading("江河"));
}

TEST(FullNamePinyin, TheSurnameReadsAsASurname) {
    const std::pair<const char*, const char*> surnames[] = {
        {"曾", "zēng"},   {"单", "shàn"},  {"解", "xiè"},       {"仇", "qiú"},     {"朴", "piáo"},
        {"区", "ōu"},     {"查", "zhā"},   {"盖", "gě"},        {"翟", "zhái"},    {"覃", "qín"},
        {"缪", "miào"},   {"召", "shào"},  {"乐", "yuè"},       {"尉迟", "yù chí"}, {"万俟", "mò qí"},
        {"单于", "chán yú"}, {"长孙", "zhǎng sūn"}, {"张", "zhāng"}, {"欧阳", "ōu yáng"},
    };
    for (const auto& [s, r] : surnames) EXPECT_EQ(SurnameReading(s), r) << s;

    EXPECT_EQ(FullNamePinyin("曾子明", "曾", true), "zēng zǐ míng ");
    EXPECT_EQ(FullNamePinyin("曾子明", "曾", false), "zēngzǐmíng");
    EXPECT_EQ(FullNamePinyin("尉迟乐", "尉迟", true), "yù chí lè ");
    EXPECT_EQ(FullNamePinyin("尉迟乐", "尉迟", false), "yùchílè");
    EXPECT_EQ(FullNamePinyin(" 单 单", "单", true), "shàn dān ");
    // A name that does not open with the surname is read character by character.
    EXPECT_EQ(FullNamePinyin("李曾", "曾", true), "lǐ céng ");
    EXPECT_EQ(FullNamePinyin("曾华", "", false), "cénghuá");
    // A compound surname of its own readings.
    EXPECT_EQ(FullNamePinyin("司马光", "司马", true), "sī mǎ guāng ");
}
