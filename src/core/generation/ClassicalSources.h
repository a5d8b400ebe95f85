#pragma once
// The classical sources of a name: the verses of the program's poems that hold its given-name characters,
// best first. A poetry name's own poem (名字出处) leads; then verses with the characters side by side and
// in name order in one clause, then in name order in one clause, then anywhere in one couplet (two
// clauses). Among equals the ranking of the verse index decides: 诗经, 楚辞, the poems the corpus ranks
// as the best known, then the rest. Each poem gives one verse.
#include <cstddef>
#include <string>
#include <vector>

namespace seldora {

class NameDatabase;

struct VerseSource {
    std::string dynasty, poet, title;
    std::string line;       // the clause, or the couplet as "clause，clause"
    std::vector<int> marks; // the positions (characters) of the name's characters in `line`

    bool operator==(const VerseSource&) const = default;
};

inline constexpr size_t kMaxVerseSources = 3;

// The sources of `fullName` after `surname`: one to three given-name characters; empty when it has none
// (or another length). Takes the database lock for its reads.
std::vector<VerseSource> ClassicalSourcesOf(NameDatabase& database, const std::string& fullName,
                                            const std::string& surname);

// One line a source: "出处：“举头望明月”——唐·李白《静夜思》"; "" without sources.
std::string VerseSourcesTooltip(const std::vector<VerseSource>& sources);
// One source as HTML: the line in quotes with the name's characters in the class "fontcolor1", then
// "——唐·李白《静夜思》" in the class "note"; texts escaped.
std::string VerseSourceHtml(const VerseSource& source);
// The report section "名字出处" of any name: the clauses a poetry name's characters were chosen from, else
// its classical sources with its characters marked (HTML, texts escaped); "" when it has neither.
std::string NameSourceSection(NameDatabase& database, const std::string& fullName, const std::string& surname);

} // namespace seldora
