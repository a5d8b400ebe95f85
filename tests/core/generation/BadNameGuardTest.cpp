// The guard against unwanted names: the carried tables as a whole, the names it rejects with the reason it
// gives, and the ordinary names and near misses it lets pass.
#include "core/generation/BadNameGuard.h"

#include "core/app/EmbeddedData.h"
#include "core/generation/Nickname.h"
#include "core/generation/Pools.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace seldora;

namespace {

const std::set<std::string> kWordKinds = {"排泄", "疾病", "死丧", "性", "骂人", "畜生", "犯罪"};

std::string Describe(const std::vector<GuardReason>& reasons) {
    return reasons.empty() ? "nothing" : GuardReasonsText(reasons);
}

} // namespace

TEST(BadNameGuard, TheCarriedTablesAreWhole) {
    std::vector<std::string> problems;
    const BadNameGuard guard = BadNameGuard::Parse(EmbeddedBadNames(), EmbeddedSoundWords(), &problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    std::set<std::string> characters, names;
    for (const BadNameEntry& e : guard.entries()) {
        SCOPED_TRACE(e.text);
        EXPECT_TRUE(IsGbkHanziText(e.text));
        const size_t length = Utf8Length(e.text);
        if (e.wholeName) {
            EXPECT_GE(length, 2u);
            EXPECT_LE(length, 4u);
            EXPECT_TRUE(names.insert(e.text).second);
            // The whole-name list holds only what nothing else catches: a tone change, a stretch, a villain.
            const auto reasons = guard.reasons(e.text, Utf8Characters(e.text).front());
            ASSERT_EQ(reasons.size(), 1u) << Describe(reasons);
            EXPECT_EQ(reasons[0].kind, GuardReasonKind::Name);
        } else {
            EXPECT_EQ(length, 1u);
            EXPECT_TRUE(characters.insert(e.text).second);
        }
        EXPECT_GE(Utf8Length(e.reason), 2u) << "a reason, not a placeholder";
        EXPECT_EQ(e.reason.find('\t'), std::string::npos);
    }
    EXPECT_GE(characters.size(), 300u);
    EXPECT_GE(names.size(), 30u);

    std::map<std::string, int> kinds;
    std::set<std::string> words;
    for (const SoundWord& w : guard.soundWords()) {
        SCOPED_TRACE(w.word);
        EXPECT_TRUE(IsGbkHanziText(w.word));
        EXPECT_TRUE(words.insert(w.word).second);
        EXPECT_TRUE(kWordKinds.count(w.kind)) << w.kind;
        ++kinds[w.kind];
        // A phrase of three or more syllables is never an accident: it counts wherever it stands.
        if (Utf8Length(w.word) > 2) EXPECT_FALSE(w.wholeNameOnly);
    }
    EXPECT_GE(words.size(), 300u);
    EXPECT_EQ(kinds.size(), kWordKinds.size());
    for (const auto& [kind, count] : kinds) EXPECT_GE(count, 30) << kind;
    EXPECT_EQ(BadNameGuard::Shipped().entries().size(), guard.entries().size());
    EXPECT_EQ(BadNameGuard::Shipped().soundWords().size(), guard.soundWords().size());
}

TEST(BadNameGuard, ThePoolsWereReviewedCharacterByCharacter) {
    // Only 苛 of the pool characters has a bad meaning; a new pool character with one must be decided too.
    std::set<std::string> held;
    for (std::string_view pool : {MalePool, FemalePool, StarMalePool, StarFemalePool})
        ForEachCodePoint(pool, [&](char32_t cp) {
            if (BadNameGuard::Shipped().characterEntry(cp)) held.insert(EncodeUtf8(cp));
        });
    EXPECT_EQ(held, (std::set<std::string>{"苛"}));
}

TEST(BadNameGuard, EmbarrassingNamesAreRejectedWithTheirReason) {
    struct Case {
        const char* name;
        const char* surname;
        GuardReasonKind kind;
        const char* text;
        const char* word; // the sound word, or the start of the entry's reason
    };
    using K = GuardReasonKind;
    const Case cases[] = {
        // sounds, one or more of each kind of word; the surname counts, tones must match
        {"杨伟", "杨", K::Sound, "杨伟", "阳痿"},          // 疾病
        {"王若智", "王", K::Sound, "若智", "弱智"},        // 疾病, inside a name
        {"史珍香", "史", K::Sound, "史珍香", "屎真香"},    // 排泄
        {"杜子腾", "杜", K::Sound, "杜子腾", "肚子疼"},    // 排泄, 子 of any tone stands for the neutral one
        {"苟史", "苟", K::Sound, "苟史", "狗屎"},          // 排泄
        {"庞光", "庞", K::Sound, "庞光", "膀胱"},          // 排泄, the whole name only
        {"宋钟", "宋", K::Sound, "宋钟", "送终"},          // 死丧
        {"关才", "关", K::Sound, "关才", "棺材"},          // 死丧
        {"王寿衣", "王", K::Sound, "寿衣", "寿衣"},        // 死丧
        {"殷道明", "殷", K::Sound, "殷道", "阴道"},        // 性
        {"王博启", "王", K::Sound, "博启", "勃起"},        // 性
        {"王巴", "王", K::Sound, "王巴", "王八"},          // 骂人
        {"梅良心", "梅", K::Sound, "梅良心", "没良心"},    // 骂人
        {"贾仁", "贾", K::Sound, "贾仁", "假人"},          // 骂人, whole name
        {"范剑", "范", K::Sound, "范剑", "犯贱"},          // 骂人, whole name
        {"孙子", "孙", K::Sound, "孙子", "孙子"},          // 骂人, whole name
        {"吴仁耀", "吴", K::Sound, "吴仁耀", "无人要"},    // 骂人
        {"秦寿生", "秦", K::Sound, "秦寿", "禽兽"},        // 畜生
        {"朱头", "朱", K::Sound, "朱头", "猪头"},          // 畜生
        {"沙仁杰", "沙", K::Sound, "沙仁", "杀人"},        // 犯罪
        {"王杰斐", "王", K::Sound, "杰斐", "劫匪"},        // 犯罪
        {"魏生津", "魏", K::Sound, "魏生津", "卫生巾"},    // 排泄
        {"欧阳痿", "欧阳", K::Sound, "阳痿", "阳痿"},      // a compound surname read as the surname table says
        // characters of the given name; the surname never
        {"李鸡鸡", "李", K::Character, "鸡", "俗语"},
        {"欧阳死", "欧阳", K::Character, "死", "死亡"},
        {"王丽病", "王", K::Character, "病", "疾病"},
        {"张婊", "张", K::Character, "婊", "婊子"},
        {"屠屠", "屠", K::Character, "屠", "屠杀"},
        // whole names: tone changes and villains
        {"沈京冰", "沈", K::Name, "沈京冰", "谐音“神经病”"},
        {"胡丽晶", "胡", K::Name, "胡丽晶", "谐音“狐狸精”"},
        {"朱逸群", "朱", K::Name, "朱逸群", "谐音“猪一群”"},
        {"秦桧", "秦", K::Name, "秦桧", "南宋奸臣"},
        {"汪精卫", "汪", K::Name, "汪精卫", "汉奸"},
    };
    const BadNameGuard& guard = BadNameGuard::Shipped();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reasons = guard.reasons(c.name, c.surname);
        EXPECT_FALSE(guard.accepts(c.name, c.surname));
        bool found = false;
        for (const GuardReason& r : reasons)
            found = found || (r.kind == c.kind && r.text == c.text && r.word.rfind(c.word, 0) == 0);
        EXPECT_TRUE(found) << Describe(reasons);
    }
}

TEST(BadNameGuard, OrdinaryNamesAndNearMissesPass) {
    const std::pair<const char*, const char*> names[] = {
        {"张伟", "张"},   {"王芳", "王"},   {"李娜", "李"},     {"刘洋", "刘"},   {"陈静", "陈"},
        {"王梦怡", "王"}, // 梦怡 = 梦遗 only as a whole name
        {"秦慧敏", "秦"}, // 秦桧 is a whole name, not a sound inside one
        {"孙子涵", "孙"}, // 孙子 only as the whole name
        {"张建仁", "张"}, // 贱人 only as the whole name
        {"杨维", "杨"},   // yáng wéi: another tone than 阳痿
        {"范统一", "范"}, // 饭桶 only as the whole name
        {"姚哲", "姚"},   {"苟华", "苟"},   {"屠呦呦", "屠"},   {"李明华", "李"}, {"欧阳明", "欧阳"},
        {"江诗雨", "江"}, {"黄泉明", "黄"}, {"王风姿", "王"},   {"胡丽", "胡"},   {"秦慧", "秦"},
    };
    const BadNameGuard& guard = BadNameGuard::Shipped();
    for (const auto& [name, surname] : names) {
        EXPECT_TRUE(guard.accepts(name, surname)) << name;
        EXPECT_TRUE(guard.reasons(name, surname).empty()) << name << ": " << Describe(guard.reasons(name, surname));
    }
}

TEST(BadNameGuard, AllowedCharactersAndPetNames) {
    const BadNameGuard& guard = BadNameGuard::Shipped();
    // A fixed character the parent chose is left alone; the rest of the name is still judged.
    EXPECT_TRUE(guard.accepts("李死明", "李", "死"));
    EXPECT_FALSE(guard.accepts("李死病", "李", "死"));
    // Pet names keep 猪 狗 蛋 笨 呆, which a given name may not hold.
    for (const char* pet : {"猪猪", "小狗", "蛋蛋", "小笨", "呆呆"}) EXPECT_TRUE(NicknameGuardReasons(pet).empty()) << pet;
    EXPECT_FALSE(guard.accepts("张猪", "张"));
    for (const char* pet : {"小痔", "小墓", "小坟", "小卵", "小瘟", "小逼", "小灾", "鸡鸡"})
        EXPECT_FALSE(NicknameGuardReasons(pet).empty()) << pet;
    EXPECT_EQ(NicknameOf(NicknamePattern::Er, "花"), "花儿");
}

TEST(BadNameGuard, ReasonsReadAsTheyAreShown) {
    EXPECT_EQ(GuardReasonText({GuardReasonKind::Sound, "杨伟", "阳痿"}), "谐音：阳痿");
    EXPECT_EQ(GuardReasonText({GuardReasonKind::Character, "死", "死亡之意"}), "不雅字：死（死亡之意）");
    EXPECT_EQ(GuardReasonText({GuardReasonKind::Name, "秦桧", "南宋奸臣"}), "整名：秦桧（南宋奸臣）");
    EXPECT_EQ(GuardKindName(GuardReasonKind::Name), "name");
    // One reason per thing found: 鸡 twice in a name is one reason.
    const auto reasons = BadNameGuard::Shipped().reasons("李 鸡 鸡", "李");
    EXPECT_EQ(std::count_if(reasons.begin(), reasons.end(),
                            [](const GuardReason& r) { return r.kind == GuardReasonKind::Character; }),
              1);
}

TEST(BadNameGuard, ParsingReportsWhatItLeavesOut) {
    std::vector<std::string> problems;
    const BadNameGuard guard =
        BadNameGuard::Parse("# comment\r\n字\t死\t死亡\r\n\n字\t死\t再一次\n词\t坏\t未知类别\n"
                            "字\t病\t\n名\t范统\t谐音饭桶\n字\t死亡\t两个字",
                            "阳痿\tyang2 wei3\t疾病\t连读\n王八\twang2\t骂人\t连读\n孙子\tsun1 zi0\t骂人\t随便\n"
                            "肚子\tdu4 zí\t排泄\t整名\n杨伟\tyang2 wei3\t疾病\t整名",
                            &problems);
    ASSERT_EQ(guard.entries().size(), 2u);
    EXPECT_EQ(guard.entries()[0].reason, "死亡") << "the CR of a CR LF line is not part of the reason";
    EXPECT_TRUE(guard.entries()[1].wholeName);
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "bad-names line 4: twice: 死", "bad-names line 5: 词\t坏\t未知类别",
                            "bad-names line 6: 字\t病\t", "bad-names line 8: not one character: 死亡",
                            "sound-words line 2: not one syllable a character, two to four: 王八\twang2\t骂人\t连读",
                            "sound-words line 3: 孙子\tsun1 zi0\t骂人\t随便", "sound-words line 4: reading: zí"}));
    ASSERT_EQ(guard.soundWords().size(), 2u) << "a word of the same sound in another place is kept";
    EXPECT_FALSE(guard.accepts("杨伟", "杨"));
}
