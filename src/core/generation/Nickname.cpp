#include "core/generation/Nickname.h"

#include "core/chars/CharElement.h"
#include "core/chars/NamePinyin.h"
#include "core/chars/Strokes.h"
#include "core/generation/BadNameGuard.h"
#include "core/numerology/LuckLevel.h"
#include "core/numerology/NumerologyTables.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"

#include <algorithm>

namespace seldora {

namespace {

constexpr std::string_view kUnfitCharacters = "死囚尿屎爸妈爷婆妓淫";
constexpr int kMaxJudgedCharacters = 3;
// Draws of one row before a guarded draw takes what it has: far more than the few rejected characters need.
constexpr int kMostGuardedDraws = 1000;

unsigned char DrawByte(Random& random) { return static_cast<unsigned char>(256 - random.uniform(38, 80)); }

// The three columns every row has, before any judging.
NicknameRow ShownRow(int number, std::string shown, std::string pinyin) {
    NicknameRow row;
    row.number = number;
    row.nickname = std::move(shown);
    row.pinyin = std::move(pinyin);
    return row;
}

} // namespace

std::string NicknameCharacterOf(unsigned char high, unsigned char low) {
    const std::string c = FromGbk(std::string{static_cast<char>(high), static_cast<char>(low)});
    for (const std::string& unfit : Utf8Characters(kUnfitCharacters))
        if (c == unfit) return "乖";
    return c;
}

std::string DrawNicknameCharacter(Random& random) {
    const unsigned char high = DrawByte(random);
    return NicknameCharacterOf(high, DrawByte(random));
}

std::string NicknameOf(NicknamePattern pattern, const std::string& c) {
    switch (pattern) {
    case NicknamePattern::Double: return c + c;
    case NicknamePattern::Little: return "小" + c;
    case NicknamePattern::Er: break;
    }
    return c + "儿";
}

std::vector<GuardReason> NicknameGuardReasons(std::string_view nickname) {
    return BadNameGuard::Shipped().reasons(nickname, {}, kPetNameCharacters);
}

std::string DrawNicknameCharacter(NicknamePattern pattern, Random& random, bool guard) {
    std::string c = DrawNicknameCharacter(random);
    for (int draw = 1; guard && draw < kMostGuardedDraws; ++draw) {
        if (BadNameGuard::Shipped().accepts(NicknameOf(pattern, c), {}, kPetNameCharacters)) break;
        c = DrawNicknameCharacter(random);
    }
    return c;
}

NicknameJudge::NicknameJudge(const NumerologyTables& tables, std::string_view surname) : m_tables(tables) {
    for (const std::string& c : Utf8Characters(RemoveSpaces(surname))) m_surnameStrokes += SurnameKangxiStrokes(c);
}

NicknameRow NicknameJudge::judged(int number, std::string shown, std::string pinyin,
                                  const std::vector<std::string>& chars) const {
    NicknameRow row = ShownRow(number, std::move(shown), std::move(pinyin));
    int total = m_surnameStrokes, sum = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const int strokes = KangxiStrokes(chars[i]);
        sum += strokes;
        row.elements += (i ? " " : "") + CharElement(chars[i]);
        row.strokes += (i ? "+" : "") + std::to_string(strokes);
    }
    if (chars.size() > 1) row.strokes += "=" + std::to_string(sum);
    total += sum;
    row.total = total;
    row.summary = NumberSummary(m_tables, total);
    row.verdict = std::string(LuckLevelText(LuckLevelOf(total)));
    return row;
}

NicknameRow NicknameJudge::patternRow(NicknamePattern pattern, const std::string& c, int number) const {
    switch (pattern) {
    case NicknamePattern::Double: return judged(number, c + c, NamePinyin(c + c, true), {c, c});
    case NicknamePattern::Little: return judged(number, "小" + c, NamePinyin("小" + c, true), {"小", c});
    case NicknamePattern::Er: break;
    }
    return judged(number, c + " 儿", NamePinyin(c + "儿", true), {c, "儿"});
}

NicknameRow NicknameJudge::customRow(std::string_view text) const {
    // Cut by characters, never by bytes, so a text mixing letters and Chinese never judges half a character.
    const std::vector<std::string> chars = Utf8Characters(Trim(text));
    if (chars.empty() || chars.size() > kMaxJudgedCharacters)
        return ShownRow(1, std::string(text), NamePinyin(text, true));
    return judged(1, std::string(text), NamePinyin(text, true), chars);
}

void SortNicknamesByVerdict(std::vector<NicknameRow>& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const NicknameRow& a, const NicknameRow& b) { return ToGbk(a.verdict) < ToGbk(b.verdict); });
}

std::vector<NicknameRow> GenerateNicknames(const NicknameJudge& judge, NicknamePattern pattern, Random& random,
                                           bool guard) {
    std::vector<NicknameRow> rows;
    rows.reserve(kNicknameRowsPerRun);
    for (int i = 1; i <= kNicknameRowsPerRun; ++i)
        rows.push_back(judge.patternRow(pattern, DrawNicknameCharacter(pattern, random, guard), i));
    SortNicknamesByVerdict(rows);
    return rows;
}

} // namespace seldora
