/*
 * Scores a name in six parts (five-grid score, favoured elements, how common its characters are,
 * sound, writing, poem source) and turns the result into a tooltip text and an HTML report
 * section. The Recommender works out character facts once when it is built: the surname's, and
 * those of every character the verse neighbours hold. After that, `parse` fills a fixed six-slot
 * Name with the surname's facts followed by the given characters, and each part method reads that
 * Name, returns its points and optionally writes a reason. `judge` runs the guard, then all six
 * parts in a fixed order, and rounds their sum. `points` runs the same parts without the guard or
 * reasons, for ranking.
 */
#include "core/generation/Recommendation.h"

#include "core/app/BabyProfile.h"
#include "core/chars/CharTables.h"
#include "core/chars/NamePinyin.h"
#include "core/chars/PinyinTones.h"
#include "core/generation/VerseNeighbours.h"
#include "core/numerology/NameScore.h"
#include "core/text/Html.h"
#include "core/text/TableLines.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <functional>

namespace seldora {

namespace {

void SetReading(RecommendCharacter& c, std::string_view reading) {
    if (reading.empty()) return;
    // 0 stays free for "no reading".
    c.syllable = std::hash<std::string>()(FoldPinyin(reading)) | 1u;
    c.tone = SyllableTone(reading);
}

RecommendCharacter CharacterFacts(char32_t cp, const VerseNeighbours& verses) {
    const CharTables& t = CharTables::embedded();
    RecommendCharacter c;
    const std::string_view readings = t.readings(cp);
    // Only the first of the comma-separated readings is used; with no readings the substring is
    // empty, so syllable stays 0 and tone stays -1.
    SetReading(c, readings.substr(0, readings.find(',')));
    c.standard = t.standardNumber(cp);
    c.element = t.element(cp);
    c.strokes = t.plain(cp);
    c.verse = verses.indexOf(cp);
    return c;
}

// 1, 2 or 3 for the levels of the table of general standard characters; 0 outside it.
int LevelOf(int standard) {
    // Worked values: 3500 gives level 1, 3501 gives 2, 6500 gives 2, 6501 gives 3.
    if (standard <= 0) return 0;
    return standard <= 3500 ? 1 : standard <= 6500 ? 2 : 3;
}

// Names come out in element-index order, joined by 、; for bits 0b101 the result is
// kElements[0]、kElements[2].
std::string ElementNames(unsigned bits) {
    std::string out;
    for (size_t i = 0; i < kElements.size(); ++i)
        if (bits & (1u << i)) out += (out.empty() ? "" : "、") + std::string(kElements[i]);
    return out;
}

// "26.3", "30": one decimal, none when it is whole.
std::string PointsText(double points) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", points);
    std::string out = text;
    // "%.1f" always leaves at least "d.d", so only a trailing ".0" is cut: 30 prints "30.0" and
    // becomes "30".
    if (out.size() > 2 && out.compare(out.size() - 2, 2, ".0") == 0) out.resize(out.size() - 2);
    return out;
}

std::string Joined(const std::vector<std::string>& texts, std::string_view separator) {
    std::string out;
    for (const std::string& t : texts) out += (out.empty() ? "" : std::string(separator)) + t;
    return out;
}

} // namespace

std::vector<std::string> Recommendation::reasons() const {
    std::vector<std::string> out;
    // A rejected name has no parts, so only the guard's reasons are shown.
    if (!refused.empty()) {
        for (const GuardReason& r : refused) out.push_back(GuardReasonText(r));
        return out;
    }
    for (const RecommendPart& p : parts) out.push_back(p.reason);
    return out;
}

std::string RecommendationTip(const Recommendation& r) {
    // A name that passed the guard but could not be parsed has neither flag nor refusals, and gets
    // an empty tip.
    if (!r.recommended) return r.refused.empty() ? std::string() : "不推荐：" + GuardReasonsText(r.refused);
    return "推荐度 " + std::to_string(r.value) + "\n" + Joined(r.reasons(), "\n");
}

std::string RecommendationSection(const Recommendation& r) {
    // Same case as the tip: an unparsable, unrefused name produces no section at all.
    if (!r.recommended && r.refused.empty()) return {};
    auto row = [](const std::string& cells) { return "<tr>" + cells + "</tr>\r\n"; };
    auto cell = [](const std::string& html, const char* attributes = "") {
        // The space is added only when attributes are given, so a bare cell renders as <td
        // class="tdbgcolor">.
        return "<td class=\"tdbgcolor\"" + std::string(*attributes ? " " : "") + attributes + ">" + html + "</td>";
    };
    std::string rows;
    if (r.recommended) {
        rows = row(cell("<span class=\"fontcolor1\">推荐理由</span>（推荐度 " + std::to_string(r.value) + " 分）",
                        "colspan=\"3\""));
        for (const RecommendPart& p : r.parts)
            rows += row(cell(HtmlEscape(p.title), "width=\"15%\"") +
                        cell(PointsText(p.points) + " / " + PointsText(p.most), "width=\"15%\"") +
                        cell(HtmlEscape(p.reason)));
    } else {
        rows = row(cell("<span class=\"fontcolor1\">推荐理由</span>：不推荐这个名字"));
        for (const GuardReason& g : r.refused) rows += row(cell(HtmlEscape(GuardReasonText(g))));
    }
    return "<table class=\"tablebgcolor\" width=\"96%\" align=\"center\" border=\"0\" cellspacing=\"1\" "
           "cellpadding=\"6\">\r\n" +
           rows + "</table>\r\n<div class=\"divh\">&nbsp;</div>\r\n";
}

Recommender::Recommender(const NumerologyTables& tables, const VerseNeighbours& verses, std::string surname,
                         std::string_view favourable, std::string_view allowed, const RecommendWeights& weights)
    : m_tables(tables), m_verses(verses), m_weights(weights), m_surname(RemoveSpaces(surname)),
      m_allowed(allowed) {
    // Characters that are not element names are skipped; a repeated element sets the same bit
    // again.
    for (const std::string& e : Utf8Characters(favourable))
        if (const int i = ElementIndex(e); i >= 0) m_favourable |= 1u << i;
    // Caching every verse character here lets parse find most characters with one map lookup
    // instead of querying the tables per name.
    for (char32_t cp : verses.characters()) m_known.emplace(cp, CharacterFacts(cp, verses));
    ForEachCodePoint(m_surname, [&](char32_t cp) { m_surnameChars.push_back(CharacterFacts(cp, verses)); });
    // A surname is read with its own reading (单 shàn), as the name's pinyin shows it.
    const std::string reading = SurnameReading(m_surname);
    const auto syllables = Split(reading, ' ');
    // If the surname reading does not split into one syllable per character, the surname keeps
    // each character's first table reading.
    if (syllables.size() == m_surnameChars.size())
        for (size_t i = 0; i < syllables.size(); ++i) SetReading(m_surnameChars[i], syllables[i]);
}

bool Recommender::parse(std::string_view fullName, Name& name, bool texts) const {
    const size_t surnameChars = m_surnameChars.size();
    // The surname is matched by its bytes, so `fullName` must already be free of spaces, as judge
    // ensures and points assumes.
    if (m_surname.empty() || surnameChars > 2 || fullName.substr(0, m_surname.size()) != m_surname) return false;
    for (size_t i = 0; i < surnameChars; ++i) name.chars[i] = m_surnameChars[i];
    name.size = name.given = surnameChars;
    size_t pos = m_surname.size();
    while (pos < fullName.size()) {
        const size_t start = pos;
        const char32_t cp = DecodeUtf8(fullName, pos);
        // A non-Han character or a fourth given character rejects the name; so at most 2 + 3 of
        // the six slots are used.
        if (!IsHanCodePoint(cp) || name.size - name.given >= 3) return false;
        auto it = m_known.find(cp);
        // Characters outside the verse set are worked out again on every call.
        name.chars[name.size] = it != m_known.end() ? it->second : CharacterFacts(cp, m_verses);
        if (texts) name.texts[name.size] = std::string(fullName.substr(start, pos - start));
        ++name.size;
    }
    // Texts are filled only on request; common, sound and source read them when writing reasons,
    // so a parse without texts must be paired with null reasons, as points does.
    if (texts) {
        const std::vector<std::string> surname = Utf8Characters(m_surname);
        std::copy(surname.begin(), surname.end(), name.texts.begin());
    }
    // A name that is only the surname fails.
    return name.size > name.given;
}

double Recommender::grid(int score, std::string* reason) const {
    if (reason) *reason = "五格评分" + std::to_string(score) + "分";
    // Linear between the floor and 100: with a floor of 60, a score of 80 earns half of `grid`;
    // scores at or below the floor earn nothing, and the clamp caps the share at 1.
    const double share = (score - m_weights.gridFloor) / (100 - m_weights.gridFloor);
    return m_weights.grid * std::clamp(share, 0.0, 1.0);
}

double Recommender::favourable(const Name& name, std::string* reason) const {
    unsigned given = 0;
    for (size_t i = name.given; i < name.size; ++i)
        if (name.chars[i].element >= 0) given |= 1u << name.chars[i].element;
    const unsigned present = given & m_favourable;
    // Only as many favoured elements are wanted as there are given characters: two favoured
    // elements and a one-character name need one match for full points, while a two-character name
    // holding only one of them earns half.
    const int wanted = std::min(std::popcount(m_favourable), static_cast<int>(name.size - name.given));
    // With no favoured elements, wanted is 0 and the part earns nothing.
    const double share = wanted == 0 ? 0.0 : std::min(1.0, static_cast<double>(std::popcount(present)) / wanted);
    if (reason) {
        if (m_favourable == 0) *reason = "未定喜用神";
        else if (present == 0) *reason = "名字五行不含喜用神" + ElementNames(m_favourable);
        else if (share < 1) *reason = "名字五行含喜用神" + ElementNames(present) + "，不含" + ElementNames(m_favourable & ~present);
        else *reason = "名字五行含喜用神" + ElementNames(present);
    }
    return m_weights.favourable * share;
}

double Recommender::common(const Name& name, std::string* reason) const {
    double sum = 0;
    std::vector<std::string> rare, usual;
    for (size_t i = name.given; i < name.size; ++i) {
        const int level = LevelOf(name.chars[i].standard);
        sum += level == 1 ? 1.0 : level == 2 ? m_weights.level2 : level == 3 ? m_weights.level3 : m_weights.outside;
        if (!reason) continue;
        const std::string c = "“" + name.texts[i] + "”";
        if (level == 1) usual.push_back(c);
        else if (level == 2) rare.push_back(c + "是二级字");
        else if (level == 3) rare.push_back(c + "是三级字，少见");
        else rare.push_back(c + "不在通用规范汉字表中");
    }
    // When every character is level 1 they are all listed (with 都 for more than one); otherwise
    // only the rarer ones are named.
    if (reason) *reason = rare.empty() ? Joined(usual, "") + (usual.size() > 1 ? "都" : "") + "是一级常用字" : Joined(rare, "，");
    return m_weights.common * sum / static_cast<double>(name.size - name.given);
}

double Recommender::sound(const Name& name, std::string* reason) const {
    std::vector<int> tones;
    for (size_t i = 0; i < name.size; ++i) tones.push_back(name.chars[i].tone);
    // Tones cover the whole name, surname included; one unknown tone costs every sound point.
    if (std::any_of(tones.begin(), tones.end(), [](int t) { return t < 0; })) {
        if (reason) *reason = "读音不明";
        return 0;
    }
    size_t thirds = 0, same = 0;
    for (size_t i = 1; i < name.size; ++i) {
        // These hold the first index i where the pair (i-1, i) has the fault; i starts at 1, so 0
        // can mean "none".
        if (!thirds && tones[i - 1] == 3 && tones[i] == 3) thirds = i;
        if (!same && name.chars[i - 1].syllable == name.chars[i].syllable) same = i;
    }
    const bool even = std::all_of(tones.begin(), tones.end(), [&](int t) { return t == tones.front(); });
    const bool pleasing = HasPleasingTones(tones);
    // Three rows are kept unless their fault occurs; the pattern row is earned only when
    // HasPleasingTones agrees, so the full `sound` needs all four.
    const double points = (thirds ? 0 : m_weights.soundThird) + (even ? 0 : m_weights.soundVaried) +
                          (same ? 0 : m_weights.soundDistinct) + (pleasing ? m_weights.soundPattern : 0);
    if (reason) {
        std::vector<std::string> faults;
        auto pair = [&](size_t i) { return "“" + name.texts[i - 1] + name.texts[i] + "”"; };
        if (thirds) faults.push_back(pair(thirds) + "两个三声相连");
        if (even) faults.push_back("声调全同");
        if (same) faults.push_back(pair(same) + "相邻同音");
        if (!pleasing) faults.push_back("平仄欠起伏");
        *reason = "声调" + ToneDigits(tones) + "（" + TonePattern(tones) + "）";
        *reason += faults.empty() ? "，读来起伏顺口" : "：" + Joined(faults, "，");
    }
    return points;
}

double Recommender::writing(const Name& name, std::string* reason) const {
    int total = 0;
    double sum = 0;
    for (size_t i = name.given; i < name.size; ++i) {
        total += name.chars[i].strokes;
        // A character whose strokes are unknown is taken as hard to write.
        sum += name.chars[i].strokes > 0 ? name.chars[i].strokes : m_weights.writingHard;
    }
    const double average = sum / static_cast<double>(name.size - name.given);
    // With easy 10 and hard 20, an average of 15 gives a share of 0.5; averages beyond either end
    // clamp to all or none.
    const double share = (m_weights.writingHard - average) / (m_weights.writingHard - m_weights.writingEasy);
    if (reason)
        *reason = "名字共" + std::to_string(total) + "画，" +
                  (average <= m_weights.writingEasy   ? "好写"
                   : average >= m_weights.writingHard ? "笔画多，难写"
                                                      : "书写适中");
    return m_weights.writing * std::clamp(share, 0.0, 1.0);
}

double Recommender::source(const Name& name, std::string* reason) const {
    std::array<int, 3> run{};
    const size_t count = name.size - name.given;
    // Given characters in order, at most three after parse; one outside the verse set has index
    // -1, which makes poemsWith return 0.
    for (size_t i = 0; i < count; ++i) run[i] = name.chars[name.given + i].verse;
    const int poems = m_verses.poemsWith(std::span<const int>(run.data(), count));
    // All or nothing: below `sourcePoems` poems, the reason tells rare from unseen, but the points
    // are 0 either way.
    const bool found = poems >= m_weights.sourcePoems;
    if (reason) {
        std::string given;
        for (size_t i = name.given; i < name.size; ++i) given += name.texts[i];
        const std::string what = "“" + given + "”" + (count == 1 ? "字" : "相连");
        *reason = found ? std::to_string(poems) + "首古诗中有" + what : poems > 0 ? "古诗中少见" + what : "古诗中未见" + what;
    }
    return found ? m_weights.source : 0;
}

Recommendation Recommender::judge(std::string_view fullName) const {
    Recommendation r;
    const std::string name = RemoveSpaces(fullName);
    // The guard judges the space-free name before parsing; a refused name returns with
    // `recommended` false and its refusals.
    r.refused = BadNameGuard::Shipped().reasons(name, m_surname, m_allowed);
    Name parsed;
    // An unparsable name also returns unrecommended, but with no refusals.
    if (!r.refused.empty() || !parse(name, parsed, true)) return r;
    const int score = NameScore(m_tables, name, m_surname);
    std::string reason;
    // `reason` is shared; each part call runs as an argument before add's body copies it, so every
    // stored reason belongs to its own part.
    auto add = [&](const char* title, double most, double points) {
        r.parts.push_back({title, points, most, reason});
    };
    add("五格", m_weights.grid, grid(score, &reason));
    add("喜用神", m_weights.favourable, favourable(parsed, &reason));
    add("常用字", m_weights.common, common(parsed, &reason));
    add("音律", m_weights.sound, sound(parsed, &reason));
    add("书写", m_weights.writing, writing(parsed, &reason));
    add("出处", m_weights.source, source(parsed, &reason));
    double total = 0;
    for (const RecommendPart& p : r.parts) total += p.points;
    r.recommended = true;
    // The sum is rounded half away from zero (86.5 gives 87), then kept within 0..100.
    r.value = std::clamp(static_cast<int>(std::lround(total)), 0, 100);
    return r;
}

// Runs no guard and removes no spaces; the caller supplies names that already passed the guard. -1
// lets unparsable names sort below every real score.
double Recommender::points(std::string_view fullName, int score) const {
    Name parsed;
    if (!parse(fullName, parsed, false)) return -1;
    return grid(score, nullptr) + favourable(parsed, nullptr) + common(parsed, nullptr) + sound(parsed, nullptr) +
           writing(parsed, nullptr) + source(parsed, nullptr);
}

} // namespace seldora
