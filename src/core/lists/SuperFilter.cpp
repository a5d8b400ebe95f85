#include "core/lists/SuperFilter.h"

#include "core/chars/PinyinTones.h"
#include "core/text/Gbk.h"
#include "core/text/GbkOffsets.h"
#include "core/text/Utf8.h"

#include <cctype>
#include <charconv>

namespace seldora {

namespace {

bool InRange(int value, const StrokeRange& range) { return value >= range.minimum && value <= range.maximum; }

bool PassesStrokes(const NameRecord& r, const SuperFilterConditions& c) {
    if (c.strokeKind == StrokeKind::None) return true;
    const std::string& t = c.strokeKind == StrokeKind::Plain ? r.strokes : r.kangxi;
    if (c.secondStrokes.ticked && !InRange(SecondCharStrokes(t), c.secondStrokes)) return false;
    if (c.thirdStrokes.ticked && !InRange(LastCharStrokes(t), c.thirdStrokes)) return false;
    if (c.totalStrokes.ticked && !InRange(TotalStrokes(t), c.totalStrokes)) return false;
    return true;
}

// Words 2 and 3 of a spaced reading (the first is the surname's syllable); "" where the reading is shorter.
std::pair<std::string_view, std::string_view> GivenSyllables(std::string_view reading) {
    std::string_view words[3];
    size_t at = 0;
    for (int i = 0; i < 3 && at <= reading.size(); ++i) {
        const size_t space = reading.find(' ', at);
        const size_t end = space == std::string_view::npos ? reading.size() : space;
        words[i] = reading.substr(at, end - at);
        if (space == std::string_view::npos) break;
        at = space + 1;
    }
    return {words[1], words[2]};
}

// The typed pinyin of each ticked condition, folded once per run.
struct FoldedPinyin {
    std::string second, third, given;
};

bool PassesPinyin(const NameRecord& r, const SuperFilterConditions& c, const FoldedPinyin& typed) {
    if (!c.secondPinyin.ticked && !c.thirdPinyin.ticked && !c.givenPinyin.ticked) return true;
    const auto [w2, w3] = GivenSyllables(r.pinyin);
    const std::string second = FoldPinyin(w2);
    const std::string third = FoldPinyin(w3);
    if (c.secondPinyin.ticked && !PinyinEquals(second, typed.second)) return false;
    if (c.thirdPinyin.ticked && !PinyinEquals(third, typed.third)) return false;
    if (c.givenPinyin.ticked && !PinyinContains(second + third, typed.given)) return false;
    return true;
}

bool PassesCharacters(const NameRecord& r, const SuperFilterConditions& c) {
    // The given name: the full name without its first two bytes, the name after a one-character surname.
    const std::string_view given = TextFromGbkOffset(r.name, 2);
    if (!c.mustContain.empty() && given.find(c.mustContain) == std::string_view::npos) return false;
    const std::string& fixed = c.generationChar;
    if (fixed.empty() || c.generationPosition == GenerationCharPosition::None) return true;
    if (GbkLength(fixed) != 2) return false;
    return c.generationPosition == GenerationCharPosition::Second ? given.starts_with(fixed)
                                                                  : given.ends_with(fixed);
}

bool Passes(const NameRecord& r, const SuperFilterConditions& c, const FoldedPinyin& typed) {
    if (!c.elements.passes(r.elements, AllElementsRule::Every)) return false;
    if (!PassesStrokes(r, c)) return false;
    if (!PassesPinyin(r, c, typed)) return false;
    if (c.pleasingTones && !HasPleasingTones(ReadingTones(r.pinyin))) return false;
    return PassesCharacters(r, c);
}

FoldedPinyin FoldTyped(const SuperFilterConditions& c) {
    auto fold = [](const PinyinCondition& p) { return FoldPinyin(RemoveSpaces(p.text)); };
    return {fold(c.secondPinyin), fold(c.thirdPinyin), fold(c.givenPinyin)};
}

} // namespace

std::optional<FilterMode> FilterModeOf(GenerationMode chosen) {
    switch (chosen) {
    case GenerationMode::Classic: return FilterMode{ModeText(chosen), "经典模式"};
    case GenerationMode::HighScore: return FilterMode{ModeText(chosen), "高分模式"};
    case GenerationMode::Star: return FilterMode{ModeText(chosen), "明星字库"};
    case GenerationMode::Poetry: return FilterMode{ModeText(chosen), "诗词模式"};
    case GenerationMode::Combination: return FilterMode{ModeText(chosen), "组合模式"};
    case GenerationMode::EnglishNames:
    case GenerationMode::Nicknames: break;
    }
    return std::nullopt;
}

const std::vector<std::string>& MinimumScoreItems() {
    static const std::vector<std::string> items = {"0",  "50", "60", "65", "70", "75", "80", "85", "90",
                                                   "91", "92", "93", "94", "95", "96", "97", "98", "99"};
    return items;
}

std::optional<double> ParseMinimumScore(std::string_view text) {
    const std::string t = Trim(text);
    size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    size_t digits = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
    }
    if (digits == 0 || i != t.size()) return std::nullopt;
    // from_chars reads "92.5" the same in every locale; strtod would stop at the dot under a comma locale.
    double value = 0;
    std::from_chars(t.data() + (t[0] == '+' ? 1 : 0), t.data() + t.size(), value);
    return value;
}

std::string StrokeRangeProblem(const StrokeRange& range) {
    return range.ticked && range.minimum > range.maximum ? kReversedRange : "";
}

int LeadingNumber(std::string_view text) {
    int n = 0;
    for (char ch : text) {
        if (!std::isdigit(static_cast<unsigned char>(ch)) || n > 100000) break;
        n = n * 10 + (ch - '0');
    }
    return n;
}

int SecondCharStrokes(std::string_view t) {
    const size_t first = t.find('-');
    const size_t last = t.rfind('-');
    if (first == std::string_view::npos || first == last) return 0;
    return LeadingNumber(t.substr(first + 1, last - first - 1));
}

int LastCharStrokes(std::string_view t) {
    const size_t last = t.rfind('-');
    return LeadingNumber(last == std::string_view::npos ? t : t.substr(last + 1));
}

int TotalStrokes(std::string_view t) {
    // Every character counts, a four-character name's last one too.
    int sum = 0;
    size_t at = 0;
    while (true) {
        const size_t dash = t.find('-', at);
        sum += LeadingNumber(t.substr(at, dash == std::string_view::npos ? std::string_view::npos : dash - at));
        if (dash == std::string_view::npos) return sum;
        at = dash + 1;
    }
}

FilterRun SuperFilterRun(NameDatabase& database, const std::string& surname, SuperFilterConditions conditions) {
    StoredNamesQuery query{surname, conditions.minimumScore, conditions.modeOnly};
    const FoldedPinyin typed = FoldTyped(conditions);
    return FilterRun(database, std::move(query), [c = std::move(conditions), typed](const NameRecord& r) {
        return Passes(r, c, typed);
    });
}

std::vector<NameRecord> RunSuperFilter(NameDatabase& database, const std::string& surname,
                                       const SuperFilterConditions& conditions) {
    return SuperFilterRun(database, surname, conditions).runAll();
}

} // namespace seldora
