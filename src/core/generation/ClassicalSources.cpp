/*
 * Finds where a name's given-name characters come from in verse, and renders what it finds.
 * ClassicalSourcesOf checks the name and, under the database lock, hands it to SourceFinder.
 * SourceFinder first gathers the poems a poetry name was drawn from, then walks the per-character
 * place index to find couplets holding every character, ranking each by how closely the characters
 * stand. Those couplets are read back as verse text with the characters' positions marked. The
 * results are rendered as a tooltip or an HTML table, and the name's own origins take precedence
 * over found verse.
 */
#include "core/generation/ClassicalSources.h"

#include "core/db/NameDatabase.h"
#include "core/generation/NameOrigins.h"
#include "core/text/Html.h"
#include "core/text/PoemLines.h"
#include "core/text/Utf8.h"
#include "core/text/VersePlace.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>
#include <set>

namespace seldora {

namespace {

// How the characters stand in the verse: the smaller, the better.
enum class Fit { SideBySide, InOrder, InCouplet };

// One couplet's match; places[0] also gives the poem that verse() looks up.
struct Found {
    Fit fit;
    std::vector<VersePlace> places; // one for each given-name character, in name order
};

// Compares clause and position only, so a character the name holds twice needs two distinct spots
// in the couplet.
bool Taken(const std::vector<VersePlace>& chosen, const VersePlace& p) {
    return std::any_of(chosen.begin(), chosen.end(),
                       [&p](const VersePlace& c) { return c.clause == p.clause && c.at == p.at; });
}

// The best way the characters stand in one couplet; `groups[i]` are the places of character i there.
std::optional<Found> BestFit(const std::vector<std::vector<VersePlace>>& groups) {
    // groups[0] must not be empty; collect() only calls this when every group holds at least one
    // place. SideBySide tries each place of the first character and needs the others at the
    // following positions of the same clause. For a two-character name, a first character at
    // clause 2, position 3 needs the second at clause 2, position 4.
    const size_t n = groups.size();
    for (const VersePlace& first : groups[0]) {
        std::vector<VersePlace> chosen{first};
        for (size_t i = 1; i < n; ++i) {
            const auto& g = groups[i];
            auto it = std::find_if(g.begin(), g.end(), [&](const VersePlace& p) {
                return p.clause == first.clause && p.at == first.at + i;
            });
            if (it == g.end()) break;
            chosen.push_back(*it);
        }
        if (chosen.size() == n) return Found{Fit::SideBySide, chosen};
    }
    // InOrder tries only the clauses of the first character's first and last place. In each list
    // it takes the earliest place after the one chosen before, so repeated characters land on
    // increasing positions.
    for (uint32_t clause : {groups[0].front().clause, groups[0].back().clause}) {
        std::vector<VersePlace> chosen;
        for (const auto& g : groups) {
            auto it = std::find_if(g.begin(), g.end(), [&](const VersePlace& p) {
                return p.clause == clause && (chosen.empty() || p.at > chosen.back().at);
            });
            if (it == g.end()) break;
            chosen.push_back(*it);
        }
        if (chosen.size() == n) return Found{Fit::InOrder, chosen};
    }
    // Anywhere in the couplet, a character that the name holds twice standing there twice.
    std::vector<VersePlace> chosen;
    // Fails when a character has no spot left, for example a name holding 月 twice against a
    // couplet that holds 月 once.
    for (const auto& g : groups) {
        auto it = std::find_if(g.begin(), g.end(), [&](const VersePlace& p) { return !Taken(chosen, p); });
        if (it == g.end()) return std::nullopt;
        chosen.push_back(*it);
    }
    return Found{Fit::InCouplet, chosen};
}

class SourceFinder {
public:
    explicit SourceFinder(NameDatabase& db) : m_db(db) {}

    // Own poems come first. collect() is asked for more than the cap because found couplets are
    // dropped here when they repeat a poem already listed or when their text cannot be read back.
    std::vector<VerseSource> find(const std::string& fullName, const std::vector<std::string>& given) {
        std::vector<VerseSource> out = ownPoems(fullName, given);
        std::array<std::vector<Found>, 3> byFit;
        collect(given, byFit, kMaxVerseSources + out.size());
        for (const auto& found : byFit)
            for (const Found& f : found) {
                // Fits are taken best first, so lower fits fill only the room the better ones
                // left.
                if (out.size() >= kMaxVerseSources) return out;
                std::optional<VerseSource> s = verse(f);
                if (!s || std::any_of(out.begin(), out.end(), [&s](const VerseSource& o) {
                        return o.poet == s->poet && o.title == s->title;
                    }))
                    continue;
                out.push_back(std::move(*s));
            }
        return out;
    }

private:
    // A poetry name's own poems: the clauses its characters were chosen from, one source per poem.
    std::vector<VerseSource> ownPoems(const std::string& fullName, const std::vector<std::string>& given) {
        std::vector<VerseSource> out;
        for (const CharacterOrigin& o : NameOriginsOf(m_db, fullName)) {
            auto it = std::find_if(out.begin(), out.end(),
                                   [&o](const VerseSource& s) { return s.poet == o.poet && s.title == o.title; });
            if (it == out.end()) {
                // The dynasty comes from the first row with that poet and title, and is empty when
                // no row is found.
                const QueryResult rows = m_db.query(
                    "SELECT 朝代 FROM 诗词 WHERE 诗人 = ? AND 诗名 = ? ORDER BY rowid LIMIT 1", {o.poet, o.title});
                out.push_back({rows.rows.empty() ? std::string() : rows.rows.front().at(0), o.poet, o.title, {}, {}});
                it = out.end() - 1;
            }
            // Each poem's line joins its distinct clauses with "，" in origin order; a clause
            // already in the line is not added again.
            if (it->line.find(o.clause) == std::string::npos)
                it->line += (it->line.empty() ? "" : "，") + o.clause;
        }
        for (VerseSource& s : out) s.marks = MarksIn(s.line, given);
        if (out.size() > kMaxVerseSources) out.resize(kMaxVerseSources);
        return out;
    }

    // The couplets holding every given-name character, by fit, each list in ranking order.
    void collect(const std::vector<std::string>& given, std::array<std::vector<Found>, 3>& byFit, size_t enough) {
        // The places stay packed: a common character stands in tens of thousands of them.
        std::vector<std::vector<uint32_t>> lists;
        // A character missing from the index ends the search with nothing, since no couplet can
        // hold it.
        for (const std::string& c : given) {
            const QueryResult rows = m_db.query("SELECT 位置 FROM 出处索引 WHERE 字 = ?", {c});
            if (rows.rows.empty()) return;
            lists.push_back(DecodeVersePlaces(rows.rows.front().at(0)));
        }
        const auto couplet = [](uint32_t packed) { return VerseCouplet(packed); };
        std::vector<size_t> at(lists.size(), 0);
        // Merges the sorted lists by couplet. For example, couplets [3, 7, 9] and [5, 9] give key
        // 5, then 7, then 9, where both lists meet and a group is formed. The loop ends once the
        // side-by-side list holds enough, or when any list runs out.
        while (byFit[0].size() < enough) {
            // The next couplet that every list reaches.
            uint32_t key = 0;
            for (size_t i = 0; i < lists.size(); ++i) {
                if (at[i] >= lists[i].size()) return;
                key = std::max(key, couplet(lists[i][at[i]]));
            }
            bool all = true;
            for (size_t i = 0; i < lists.size(); ++i) {
                const std::vector<uint32_t>& list = lists[i];
                // Places are sorted: leap to the first of the couplet rather than walk there.
                if (at[i] < list.size() && couplet(list[at[i]]) < key)
                    at[i] = std::lower_bound(list.begin() + at[i], list.end(), key,
                                             [&](uint32_t p, uint32_t k) { return couplet(p) < k; }) - list.begin();
                if (at[i] >= list.size()) return;
                all = all && couplet(list[at[i]]) == key;
            }
            if (!all) continue;
            std::vector<std::vector<VersePlace>> groups(lists.size());
            for (size_t i = 0; i < lists.size(); ++i)
                for (size_t j = at[i]; j < lists[i].size() && couplet(lists[i][j]) == key; ++j)
                    groups[i].push_back(UnpackVersePlace(lists[i][j]));
            if (std::optional<Found> f = BestFit(groups)) {
                // Fit's declared order is the index into byFit, so that order is the ranking.
                auto& list = byFit[static_cast<size_t>(f->fit)];
                // Only the previous entry of the same list is compared, so a couplet that follows
                // another of the same poem in that list is dropped; each list also stops growing
                // at enough.
                const bool samePoem = !list.empty() && list.back().places[0].poem == f->places[0].poem;
                if (!samePoem && list.size() < enough) list.push_back(std::move(*f));
            }
            // Every list moves past the couplet just judged, so each couplet is judged once.
            for (size_t i = 0; i < lists.size(); ++i)
                while (at[i] < lists[i].size() && couplet(lists[i][at[i]]) == key) ++at[i];
        }
    }

    std::optional<VerseSource> verse(const Found& f) {
        // The poem number is first mapped to its row through 出处诗序, then the text is read.
        const QueryResult rows = m_db.query("SELECT 朝代, 诗人, 诗名, 诗句 FROM 诗词 WHERE ID = "
                                            "(SELECT 诗 FROM 出处诗序 WHERE 序 = ?)",
                                            {int64_t{f.places[0].poem}});
        if (rows.rows.empty()) return std::nullopt;
        const auto& r = rows.rows.front();
        const std::vector<std::string> clauses = PoemClauses(r.at(3));
        VerseSource s{r.at(0), r.at(1), r.at(2), {}, {}};
        // A scattered match shows the whole couplet, taken as the even clause and the one after
        // it, so places in clauses 5 and 4 show clauses 4 and 5. The other fits show just their
        // own clause.
        const uint32_t first = f.fit == Fit::InCouplet ? f.places[0].clause & ~1u : f.places[0].clause;
        // A place the text does not reach gives no source rather than a wrong line.
        if (first >= clauses.size()) return std::nullopt;
        // The clamp keeps first alone when it is the poem's final clause, and the check below then
        // drops a match that needs the missing clause.
        const uint32_t last =
            f.fit == Fit::InCouplet ? std::min<uint32_t>(first + 1, static_cast<uint32_t>(clauses.size() - 1)) : first;
        for (const VersePlace& p : f.places)
            if (p.clause < first || p.clause > last) return std::nullopt;
        int offset = 0;
        std::vector<int> starts;
        // starts holds each clause's character offset in the joined line, counting one for the "，"
        // between clauses. "床前明月光" and "疑是地上霜" give 0 and 6, so position 1 of the second clause
        // marks character 7.
        for (uint32_t c = first; c <= last; ++c) {
            if (c > first) s.line += "，";
            starts.push_back(offset + (c > first ? 1 : 0));
            s.line += clauses[c];
            offset = starts.back() + static_cast<int>(Utf8Length(clauses[c]));
        }
        for (const VersePlace& p : f.places) s.marks.push_back(starts[p.clause - first] + static_cast<int>(p.at));
        std::sort(s.marks.begin(), s.marks.end());
        return s;
    }

    // The positions of the given-name characters in a line, each after the one before where it can be.
    static std::vector<int> MarksIn(const std::string& line, const std::vector<std::string>& given) {
        const std::vector<std::string> chars = Utf8Characters(line);
        std::vector<int> marks;
        for (const std::string& g : given) {
            // Each character is looked for after the previous mark first, then from the start, and
            // a position already marked is not marked twice. The line 明月明 with given 明明 marks 0
            // and 2.
            auto from = marks.empty() ? chars.begin() : chars.begin() + marks.back() + 1;
            auto it = std::find(from, chars.end(), g);
            if (it == chars.end()) it = std::find(chars.begin(), chars.end(), g);
            const int at = static_cast<int>(it - chars.begin());
            if (it != chars.end() && std::find(marks.begin(), marks.end(), at) == marks.end()) marks.push_back(at);
        }
        std::sort(marks.begin(), marks.end());
        return marks;
    }

    NameDatabase& m_db;
};

} // namespace

std::vector<VerseSource> ClassicalSourcesOf(NameDatabase& database, const std::string& fullName,
                                            const std::string& surname) {
    // The surname must be a byte prefix of the full name, and the given name one to three Han
    // characters; anything else has no sources.
    if (surname.empty() || fullName.rfind(surname, 0) != 0) return {};
    const std::vector<std::string> given = Utf8Characters(std::string_view(fullName).substr(surname.size()));
    if (given.empty() || given.size() > 3) return {};
    for (const std::string& c : given) {
        size_t pos = 0;
        if (!IsHanCodePoint(DecodeUtf8(c, pos))) return {};
    }
    // The lock is held across every query of the search.
    std::lock_guard lock(database.lock());
    return SourceFinder(database).find(fullName, given);
}

std::string VerseSourcesTooltip(const std::vector<VerseSource>& sources) {
    std::string out;
    for (const VerseSource& s : sources) {
        if (!out.empty()) out += "\n";
        // The dynasty and its "·" appear only when a dynasty is known.
        out += "出处：“" + s.line + "”——" + (s.dynasty.empty() ? "" : s.dynasty + "·") + s.poet + "《" + s.title + "》";
    }
    return out;
}

std::string VerseSourceHtml(const VerseSource& s) {
    std::string line;
    const std::vector<std::string> chars = Utf8Characters(s.line);
    for (size_t i = 0; i < chars.size(); ++i) {
        // Marks are character positions, so the line is walked character by character; each one is
        // escaped, and the marked ones are wrapped in the highlight span.
        const bool marked = std::find(s.marks.begin(), s.marks.end(), static_cast<int>(i)) != s.marks.end();
        line += marked ? "<span class=\"fontcolor1\">" + HtmlEscape(chars[i]) + "</span>" : HtmlEscape(chars[i]);
    }
    return "“" + line + "”<br><span class=\"note\">——" + HtmlEscape(s.dynasty.empty() ? "" : s.dynasty + "·") +
           HtmlEscape(s.poet) + "《" + HtmlEscape(s.title) + "》</span>";
}

std::string NameSourceSection(NameDatabase& database, const std::string& fullName, const std::string& surname) {
    // Origins recorded for the name win, and found verse is used only when there are none. An
    // empty string means neither exists.
    const std::string own = NameOriginSection(NameOriginsOf(database, fullName));
    if (!own.empty()) return own;
    const std::vector<VerseSource> sources = ClassicalSourcesOf(database, fullName, surname);
    if (sources.empty()) return {};
    std::string rows;
    for (const VerseSource& s : sources) rows += "<tr><td class=\"tdbgcolor\">" + VerseSourceHtml(s) + "</td></tr>\r\n";
    return "<table class=\"tablebgcolor\" width=\"96%\" align=\"center\" border=\"0\" cellspacing=\"1\" "
           "cellpadding=\"6\">\r\n<tr><td class=\"tdbgcolor\"><span class=\"fontcolor1\">名字出处</span></td></tr>\r\n" +
           rows + "</table>\r\n";
}

} // namespace seldora
