// Every character of GB 2312 — the set the name pools and nearly all given names come from — has every
// attribute a name record shows: Kangxi and ordinary strokes, element and reading.
#include "core/chars/CharElement.h"
#include "core/chars/NamePinyin.h"
#include "core/chars/Strokes.h"
#include "core/text/Gbk.h"

#include <gtest/gtest.h>

using namespace seldora;

TEST(Gb2312Coverage, EveryHanziHasStrokesElementAndReading) {
    // The hanzi of GB 2312 fill rows B0..F7, cells A1..FE, except the five empty cells at the end of D7.
    int checked = 0;
    for (int row = 0xB0; row <= 0xF7; ++row) {
        for (int cell = 0xA1; cell <= 0xFE; ++cell) {
            if (row == 0xD7 && cell >= 0xFA) continue;
            const std::string c = FromGbk(std::string{static_cast<char>(row), static_cast<char>(cell)});
            ++checked;
            EXPECT_GT(KangxiStrokes(c), 0) << c;
            EXPECT_GT(PlainStrokes(c), 0) << c;
            EXPECT_NE(CharElement(c), "") << c;
            EXPECT_TRUE(HasReading(c)) << c;
        }
    }
    EXPECT_EQ(checked, 6763);
}
