// Stroke counts: every score of a family rests on the Kangxi count, so the counts that numerology books
// agree on are pinned here, and the fallback is checked on small hand-made tables.
#include "core/chars/CharTableFormat.h"
#include "core/chars/CharTables.h"
#include "core/chars/Strokes.h"
#include "core/text/Utf8.h"

#include <gtest/gtest.h>

using namespace seldora;

TEST(KangxiStrokes, DerivedCountsOfCommonNameCharacters) {
    // Radicals count in full form (氵 4, 艹 6, 阝 left 8 / right 7, 王旁 5, 礻 5, 辶 7, 月 as 肉 6, 犭 4),
    // simplified characters in their traditional form, surnames in their own form (范 于 余).
    const std::pair<const char*, int> cases[] = {
        {"江", 7},  {"张", 11}, {"华", 14}, {"芳", 10}, {"四", 5},  {"干", 11}, {"万", 15},
        {"范", 11}, {"于", 3},  {"余", 7},  {"浩", 11}, {"情", 12}, {"邦", 11}, {"阳", 17},
        {"琳", 13}, {"礼", 18}, {"远", 17}, {"初", 7},  {"育", 10}, {"狗", 9},  {"王", 4},
        {"水", 4},  {"党", 10}, {"后", 6},  {"沈", 8},  {"谷", 7},  {"钟", 17}, {"刘", 15},
        {"陈", 16}, {"郑", 19}, {"胡", 11}, {"一", 1},  {"二", 2},  {"三", 3},  {"五", 4},
        {"六", 4},  {"七", 2},  {"八", 2},  {"九", 2},  {"十", 2},  {"百", 6},  {"千", 3},
    };
    for (const auto& [c, n] : cases) EXPECT_EQ(KangxiStrokes(c), n) << c;
}

TEST(KangxiStrokes, CharactersOfSeveralListsCountTheSenseNamesUse) {
    // The old tables list these under several counts; each counts the form of the sense a name uses: 致 is
    // 致远's 10 (not 緻), 须 必须's 須 12 (not 鬚 22), 卜 and 台 their own and 臺's strokes, 熏 熏风's 14.
    // Counts that are no form's at all (粱 14, 壸 14, 嬴 18) give way to the Kangxi dictionary's.
    const std::pair<const char*, int> counts[] = {
        {"卜", 2},  {"干", 11}, {"四", 5},  {"虫", 18}, {"岌", 7},  {"罕", 9},  {"致", 10}, {"凄", 12},
        {"棹", 18}, {"须", 12}, {"壸", 13}, {"粱", 13}, {"熏", 14}, {"台", 14}, {"葱", 17}, {"彉", 18},
        {"蒍", 18}, {"璇", 19}, {"举", 18}, {"嬴", 17}, {"鞫", 18}, {"耀", 20}, {"鹉", 19}, {"强", 12},
    };
    for (const auto& [c, n] : counts) EXPECT_EQ(KangxiStrokes(c), n) << c;
    // A surname counts its own form: the given name's 干 is 11, the family 干 3.
    EXPECT_EQ(SurnameKangxiStrokes("干"), 3);
    EXPECT_EQ(SurnameKangxiStrokes("卜"), 2);
    EXPECT_EQ(SurnameKangxiStrokes("台"), 14);
}

TEST(KangxiStrokes, CountsAParentCanCheckAgainstTheWrittenForm) {
    // The residual field of the radical counts a lighter variant for these; the written strokes of the
    // counted form (and 王旁 counted as 玉 in 璐) put them right. Then the characters that are themselves the
    // traditional form in a name's sense, and surnames that are their own characters.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"斌", 12, "斌"}, {"兴", 16, "興"}, {"政", 9, "政"},  {"紫", 12, "紫"}, {"露", 21, "露"},
        {"璐", 18, "璐"}, {"毓", 14, "毓"}, {"啸", 16, "嘯"}, {"泰", 10, "泰"}, {"御", 12, "御"},
        {"滕", 15, "滕"}, {"晸", 13, "晸"}, {"柴", 10, "柴"}, {"訾", 13, "訾"}, {"博", 12, "博"},
        {"采", 8, "采"},  {"栗", 10, "栗"}, {"斗", 4, "斗"},  {"占", 5, "占"},  {"岩", 8, "岩"},
        {"征", 8, "征"},  {"丑", 4, "丑"},  {"云", 12, "雲"}, {"发", 12, "發"}, {"朴", 6, "朴"},
        {"种", 9, "种"},  {"范", 11, "范"}, {"于", 3, "于"},  {"钟", 17, "鍾"}, {"张", 11, "張"},
    };
    for (const auto& [c, n, form] : cases) {
        EXPECT_EQ(KangxiStrokes(c), n) << c;
        EXPECT_EQ(ToTraditional(c), form) << c;
    }
}

TEST(KangxiStrokes, NeverBelowTheWrittenStrokesOfTheCountedForm) {
    // The full radical only adds strokes to the written form, so a count below the written strokes of the
    // form it was counted from is a wrong count.
    const CharTables& t = CharTables::embedded();
    int checked = 0;
    auto check = [&](char32_t cp) {
        const int count = t.kangxi(cp);
        if (count == 0) return;
        ++checked;
        const char32_t form = t.traditional(cp);
        EXPECT_GE(count, t.plain(form)) << EncodeUtf8(cp) << " counted as " << EncodeUtf8(form);
    };
    for (char32_t cp = 0x3400; cp <= 0x9FFF; ++cp) check(cp);
    for (char32_t cp = 0x20000; cp <= 0x323AF; ++cp) check(cp);
    EXPECT_GE(checked, 20000);
}

TEST(Strokes, PlainCountsAndNonChineseText) {
    EXPECT_EQ(PlainStrokes("临"), 9);
    EXPECT_EQ(PlainStrokes("臨"), 17);
    EXPECT_EQ(PlainStrokes("江山"), 6); // the first character counts
    for (const char* text : {"", "A", "1张", " 张"}) {
        EXPECT_EQ(PlainStrokes(text), 0) << text;
        EXPECT_EQ(KangxiStrokes(text), 0) << text;
    }
    EXPECT_EQ(ToTraditional("张华临A"), "張華臨A");
    EXPECT_EQ(ToTraditional("江"), "江");
}

TEST(Strokes, EveryCharacterOfTheUnifiedBlockHasAnOrdinaryCount) {
    const CharTables& t = CharTables::embedded();
    int missing = 0;
    for (char32_t cp = 0x4E00; cp <= 0x9FFF; ++cp) missing += t.plain(cp) == 0;
    EXPECT_EQ(missing, 0);
    EXPECT_GE(t.plainCount(), 20800u);
}

namespace {

// Tables with 张 (Kangxi 11), the traditional pair 伟 -> 偉 without a Kangxi count, and 偉 plain 11.
std::string SmallBlob() {
    namespace ct = chartable;
    std::string blob(ct::kMagic);
    ct::PutU32(blob, ct::kVersion);
    auto section = [&](ct::Section id, const std::string& payload) {
        ct::PutU32(blob, static_cast<uint32_t>(id));
        ct::PutU32(blob, static_cast<uint32_t>(payload.size()));
        blob += payload;
    };
    std::string kangxi, plain, traditional;
    ct::PutU32(kangxi, U'张');
    kangxi.push_back(11);
    ct::PutU32(plain, U'偉');
    plain.push_back(11);
    ct::PutU32(plain, U'𠀾'); // outside the flat arrays
    plain.push_back(5);
    ct::PutU32(traditional, U'伟');
    ct::PutU32(traditional, U'偉');
    section(ct::Section::Kangxi, kangxi);
    section(ct::Section::Plain, plain);
    section(ct::Section::Traditional, traditional);
    return blob;
}

} // namespace

TEST(KangxiStrokes, OutsideTheListsTheTraditionalFormsOrdinaryCountServes) {
    const std::string blob = SmallBlob();
    const auto tables = CharTables::parse(blob);
    EXPECT_EQ(KangxiStrokes(*tables, "张"), 11);
    EXPECT_EQ(KangxiStrokes(*tables, "伟"), 11); // 偉
    EXPECT_EQ(KangxiStrokes(*tables, "𠀾"), 5);
    EXPECT_EQ(KangxiStrokes(*tables, "江"), 0);  // nothing known
    // A text of two characters is not in the lists: the first character's traditional form counts.
    EXPECT_EQ(KangxiStrokes(*tables, "伟张"), 11);
    EXPECT_EQ(ToTraditional(*tables, "伟张"), "偉张");
}

TEST(CharTables, DamagedBlobsGiveEmptyTables) {
    std::string blob = SmallBlob();
    for (const std::string& damaged : {std::string{}, std::string("SDCT"), "XXXX" + blob.substr(4),
                                       blob.substr(0, blob.size() - 3)}) {
        const auto tables = CharTables::parse(damaged);
        EXPECT_EQ(tables->plain(U'偉'), damaged.size() == blob.size() - 3 ? 11 : 0);
        EXPECT_EQ(tables->kangxi(U'江'), 0);
    }
}
