#include "core/lists/SuperFilter.h"

#include "core/chars/PinyinTones.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace seldora {

namespace {

bool InRange(int value, const StrokeRange& range) { return value >= range.minimum && value <= range.maximum; }

// The items of a cell that lists one value per character: "火-金-水" by "-", a reading by spaces.
std::vector<std::string_view> Items(std::string_view text, char separator) {
    std::vector<std::string_view> items;
    size_t at = 0;
    while (at <= text.size()) {
        const size_t end = std::min(text.find(separator, at), text.size());
        items.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return items;
}

std::string_view ItemAt(const std::vector<std::string_view>& items, size_t index) {
    return index < items.size() ? items[index] : std::string_view();
}

// Where a name's given name starts: after its stored surname, one or two characters; a name that does
// not begin with its stored surname counts the first character as the surname.
struct NameParts {
    size_t surnameChars = 1;
    std::string_view given;
};

NameParts PartsOf(const NameRecord& r) {
    if (!r.surname.empty() && r.name.starts_with(r.surname) && r.name.size() > r.surname.size())
        return {Utf8Length(r.surname), std::string_view(r.name).substr(r.surname.size())};
    const std::vector<std::string> chars = Utf8Characters(r.name);
    return {1, chars.empty() ? std::string_view() : std::string_view(r.name).substr(chars.front().size())};
}

bool PassesStrokes(const NameRecord& r, const NameParts& parts, const SuperFilterConditions& c) {
    if (c.strokeKind == StrokeKind::None) return true;
    const std::string& t = c.strokeKind == StrokeKind::Plain ? r.strokes : r.kangxi;
    if (c.secondStrokes.ticked && !InRange(CharStrokes(t, parts.surnameChars), c.secondStrokes)) return false;
    if (c.thirdStrokes.ticked && !InRange(CharStrokes(t, parts.surnameChars + 1), c.thirdStrokes)) return false;
    if (c.totalStrokes.ticked && !InRange(TotalStrokes(t), c.totalStrokes)) return false;
    return true;
}

// The typed pinyin of each ticked condition, folded once per run.
struct FoldedPinyin {
    std::string second, third, given;
};

bool PassesPinyin(const NameRecord& r, const NameParts& parts, const SuperFilterConditions& c,
                  const FoldedPinyin& typed) {
    if (!c.secondPinyin.ticked && !c.thirdPinyin.ticked && !c.givenPinyin.ticked) return true;
    const std::vector<std::string_view> words = Items(r.pinyin, ' ');
    const std::string second = FoldPinyin(ItemAt(words, parts.surnameChars));
    const std::string third = FoldPinyin(ItemAt(words, parts.surnameChars + 1));
    if (c.secondPinyin.ticked && !PinyinEquals(second, typed.second)) return false;
    if (c.thirdPinyin.ticked && !PinyinEquals(third, typed.third)) return false;
    if (c.givenPinyin.ticked) {
        std::string given;
        for (size_t i = parts.surnameChars; i < words.size(); ++i) given += FoldPinyin(words[i]);
        if (!PinyinContains(given, typed.given)) return false;
    }
    return true;
}

bool PassesCharacters(const NameParts& parts, const SuperFilterConditions& c) {
    if (!c.mustContain.empty() && parts.given.find(c.mustContain) == std::string_view::npos) return false;
    const std::string& fixed = c.generationChar;
    if (fixed.empty() || c.generationPosition == GenerationCharPosition::None) return true;
    if (Utf8Length(fixed) != 1) return false;
    const std::vector<std::string> given = Utf8Characters(parts.given);
    const size_t index = c.generationPosition == GenerationCharPosition::Second ? 0 : 1;
    return index < given.size() && given[index] == fixed;
}

// The element options: the second and third characters are the given name's first and second, the
// surname's length whatever it is; "all" and "none" read every character, the surname's included.
bool PassesElements(const NameRecord& r, const NameParts& parts, const ElementOptions& options) {
    const std::vector<std::string_view> elements = Items(r.elements, '-');
    const auto oneTicked = [](const ElementOption& o, std::string_view element) {
        for (size_t i = 0; i < kElements.size(); ++i)
            if (o.boxes[i] && element == kElements[i]) return true;
        return false;
    };
    const ElementOption& second = options[ElementOptionKind::Second];
    if (second.ticked && !oneTicked(second, ItemAt(elements, parts.surnameChars))) return false;
    const ElementOption& third = options[ElementOptionKind::Third];
    if (third.ticked && !oneTicked(third, ItemAt(elements, parts.surnameChars + 1))) return false;
    ElementOptions whole = options;
    whole[ElementOptionKind::Second].ticked = whole[ElementOptionKind::Third].ticked = false;
    return whole.passes(r.elements, AllElementsRule::Every);
}

bool Passes(const NameRecord& r, const SuperFilterConditions& c, const FoldedPinyin& typed) {
    const NameParts parts = PartsOf(r);
    if (!PassesElements(r, parts, c.elements)) return false;
    if (!PassesStrokes(r, parts, c)) return false;
    if (!PassesPinyin(r, parts, c, typed)) return false;
    if (c.pleasingTones && !HasPleasingTones(ReadingTones(r.pinyin))) return false;
    return PassesCharacters(parts, c);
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

int CharStrokes(std::string_view t, size_t index) {
    const std::vector<std::string_view> items = Items(t, '-');
    return LeadingNumber(ItemAt(items, index));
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
