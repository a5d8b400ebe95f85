#pragma once
// Pet names (小名): three patterns around one drawn character, each judged by the 81 numbers of its Kangxi
// stroke count together with the surname's. Nothing is stored; the rows only fill a list.
#include "core/generation/BadNameGuard.h"
#include "core/generation/Random.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace seldora {

class NumerologyTables;

enum class NicknamePattern {
    Double, // AA: the character doubled, 贝贝
    Little, // 小A: 小 and the character, 小宇
    Er,     // A儿: the character, a space and 儿, 花 儿
};

// The pet name of a pattern around `c` as the bad-name guard judges it: 贝贝, 小宇, 花儿.
std::string NicknameOf(NicknamePattern pattern, const std::string& c);
// What the bad-name guard holds against a pet name: as a given name without a surname, keeping the
// characters parents like in pet names (猪 狗 蛋 笨 呆).
std::vector<GuardReason> NicknameGuardReasons(std::string_view nickname);
// A character for the pattern; with `guard`, one whose pet name the guard holds something against is
// drawn again, so a run keeps its number of rows.
std::string DrawNicknameCharacter(NicknamePattern pattern, Random& random, bool guard);

// Rows that one press of "生成" makes.
inline constexpr int kNicknameRowsPerRun = 300;

// The GBK character of the two bytes; the characters unfit for a child's name (死囚尿屎爸妈爷婆妓淫)
// come back as 乖.
std::string NicknameCharacterOf(unsigned char high, unsigned char low);
// Each byte 256 − r for r uniform in 38..80, so both lie in 0xB0..0xDA: 1,849 characters of GB 2312.
std::string DrawNicknameCharacter(Random& random);

struct NicknameRow {
    int number = 0;           // 序号
    std::string nickname;     // 小名, as shown
    std::string pinyin;       // 读音
    std::string elements;     // 五行, one per character, joined by a space
    std::string strokes;      // 康熙笔画: "7" for one character, "7+7=14" for more
    std::optional<int> total; // the surname's count plus the characters'; empty for a text not judged
    std::string summary;      // 评价(双击复制): the total's short description
    std::string verdict;      // 吉凶: the total's verdict, "" beyond 81
};

class NicknameJudge {
public:
    // `surname` is the family name the pet name goes with; a compound one counts both characters.
    NicknameJudge(const NumerologyTables& tables, std::string_view surname);

    int surnameStrokes() const { return m_surnameStrokes; }

    // The row of a pattern around the character `c`.
    NicknameRow patternRow(NicknamePattern pattern, const std::string& c, int number) const;

    // A pet name typed by the user, as row 1. One to three characters fill every column; a longer text
    // (or a blank one) fills only 序号, 小名 and 读音.
    NicknameRow customRow(std::string_view text) const;

private:
    NicknameRow judged(int number, std::string shown, std::string pinyin, const std::vector<std::string>& chars) const;

    const NumerologyTables& m_tables;
    int m_surnameStrokes = 0;
};

// Orders rows by verdict the way their GBK texts compare: "" first, then 半吉, 大吉, 大凶, 吉, 凶 (which is
// also the pinyin order). Rows of the same verdict keep their order.
void SortNicknamesByVerdict(std::vector<NicknameRow>& rows);

// One run of a pattern: kNicknameRowsPerRun rows numbered from 1, sorted by verdict; with `guard`, no pet name
// the guard holds something against.
std::vector<NicknameRow> GenerateNicknames(const NicknameJudge& judge, NicknamePattern pattern, Random& random,
                                           bool guard = true);

} // namespace seldora
