#include "core/app/IniFile.h"
#include "core/app/Files.h"
#include "core/text/Gbk.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace seldora;

TEST(IniFile, WritesGbkAndReadsItBack) {
    test::TempDir dir;
    IniFile ini;
    ini.setValue("个人信息", "姓氏", "欧阳");
    ini.setValue("个人信息", "几个字", "三字");
    ASSERT_TRUE(ini.save(dir / "a.ini"));
    const auto bytes = ReadFileBytes(dir / "a.ini");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, ToGbk("[个人信息]\r\n姓氏=欧阳\r\n几个字=三字\r\n"));
    IniFile back;
    ASSERT_TRUE(back.load(dir / "a.ini"));
    EXPECT_EQ(back.value("个人信息", "姓氏"), "欧阳");
    EXPECT_EQ(back.value("个人信息", "缺少"), "");
    EXPECT_EQ(back.value("别的", "姓氏"), "");
}

TEST(IniFile, ReplacesInPlaceAndKeepsOtherKeys) {
    IniFile ini;
    ini.parse("; note\n[个人信息]\n初始数据=是\n姓氏 = 张 \n[其他]\nx=1\n");
    ini.setValue("个人信息", "姓氏", "李");
    ini.setValue("个人信息", "性别", "女");
    EXPECT_EQ(ini.toText(), "; note\r\n[个人信息]\r\n初始数据=是\r\n姓氏=李\r\n性别=女\r\n[其他]\r\nx=1\r\n");
}

TEST(IniFile, LinesItDoesNotChangeAreWrittenBackAsTheyWere) {
    // Comments, blank lines, odd spacing, lines without '=', keys before the first section, a section given
    // twice and a key given twice: a user's hand edits survive a program's write.
    IniFile ini;
    ini.parse("top=1\r\n# hand note\r\n[个人信息]\r\n姓氏 = 张 \r\n\r\n  [其他]  \r\nnoise\r\nx=1\r\n\r\n"
              "[个人信息]\r\n年=2014\r\n年=2015\r\n\r\n");
    EXPECT_EQ(ini.value("个人信息", "年"), "2015");
    EXPECT_EQ(ini.value("个人信息", "姓氏"), "张");
    EXPECT_EQ(ini.value("", "top"), "");
    ini.setValue("其他", "y", "2");
    ini.setValue("个人信息", "年", "2020");
    EXPECT_EQ(ini.toText(), "top=1\r\n# hand note\r\n[个人信息]\r\n姓氏 = 张 \r\n\r\n  [其他]  \r\nnoise\r\nx=1\r\ny=2\r\n\r\n"
                            "[个人信息]\r\n年=2014\r\n年=2020\r\n\r\n");
    EXPECT_EQ(ini.value("个人信息", "年"), "2020");
}

TEST(IniFile, MissingFileReadsEmpty) {
    IniFile ini;
    EXPECT_FALSE(ini.load("/nonexistent/seldora.ini"));
    EXPECT_EQ(ini.value("个人信息", "姓氏"), "");
}
