#pragma once
// The recommendation of a name for a baby (推荐度, 0 to 100): the parts a parent can follow, each with its
// points and a short reason — the five-grid score, the favourable element among the given name's elements,
// how common its characters are, how it sounds, how easily it is written and whether a poem holds it. A
// name the bad-name guard rejects gets none. The weights are data/recommend/weights.tsv.
#include "core/generation/BadNameGuard.h"
#include "core/generation/RecommendWeights.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace seldora {

class NumerologyTables;
class VerseNeighbours;

struct RecommendPart {
    std::string title; // 五格 喜用神 常用字 音律 书写 出处
    double points = 0;
    double most = 0;
    std::string reason; // "五格评分95分"
};

struct Recommendation {
    bool recommended = false;       // false when the guard rejects the name (or it cannot be read)
    int value = 0;                  // 0..100, the parts' points rounded
    std::vector<RecommendPart> parts;
    std::vector<GuardReason> refused; // why the guard rejects it

    // One short text a part, in order; the guard's reasons for a rejected name.
    std::vector<std::string> reasons() const;
};

// "推荐度 87" and the reasons, one a line: for a tooltip.
std::string RecommendationTip(const Recommendation& recommendation);
// The report section "推荐理由": the value and a row a part (points, reason), or the guard's reasons
// (HTML, texts escaped).
std::string RecommendationSection(const Recommendation& recommendation);

// What a name's recommendation knows of one character.
struct RecommendCharacter {
    size_t syllable = 0; // the toneless syllable (a hash); 0 when the character has no reading
    int tone = -1;       // 0 (neutral) to 4; -1 without a reading
    int standard = 0;    // place in the table of general standard characters, 0 outside it
    int element = -1;    // 金 木 水 火 土 index, -1 for none
    int strokes = 0;     // written strokes
    int verse = -1;      // index in the verse neighbours, -1 when they do not hold it
};

class Recommender {
public:
    // For the names of one family (`surname`, one or two characters) and baby: `favourable` holds the
    // elements the baby's chart favours ("金水"; other characters are ignored); the guard never holds the
    // characters of `allowed` (the fixed text the parents chose) against a name. `tables` and `verses`
    // must outlive it; `verses` answers the source part for the characters it holds.
    Recommender(const NumerologyTables& tables, const VerseNeighbours& verses, std::string surname,
                std::string_view favourable, std::string_view allowed = {},
                const RecommendWeights& weights = RecommendWeights::Shipped());

    // The whole recommendation with its reasons; the guard judges the name first. `fullName` starts with the
    // surname, one to three given characters follow.
    Recommendation judge(std::string_view fullName) const;

    // The unrounded points of a name the guard accepts, whose five-grid score is `score`, without reasons:
    // the ranking of many names. Negative for a name that cannot be judged.
    double points(std::string_view fullName, int score) const;

    const std::string& surname() const { return m_surname; }

private:
    struct Name {
        std::array<RecommendCharacter, 6> chars{};
        std::array<std::string, 6> texts{};
        size_t size = 0, given = 0; // characters in all; where the given name starts
    };
    bool parse(std::string_view fullName, Name& name, bool texts) const;
    RecommendCharacter characterOf(char32_t cp) const;
    // Each part's points, and its reason when `reasons` is given.
    double grid(int score, std::string* reason) const;
    double favourable(const Name& name, std::string* reason) const;
    double common(const Name& name, std::string* reason) const;
    double sound(const Name& name, std::string* reason) const;
    double writing(const Name& name, std::string* reason) const;
    double source(const Name& name, std::string* reason) const;

    const NumerologyTables& m_tables;
    const VerseNeighbours& m_verses;
    RecommendWeights m_weights;
    std::string m_surname;
    std::string m_allowed;
    std::vector<RecommendCharacter> m_surnameChars;
    unsigned m_favourable = 0; // one bit an element
    std::unordered_map<char32_t, RecommendCharacter> m_known; // the characters of `verses`, worked out once
};

} // namespace seldora
