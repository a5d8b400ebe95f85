#include "core/generation/NameOrigins.h"

#include "core/db/NameDatabase.h"
#include "core/text/Html.h"
#include "core/text/Utf8.h"

#include <mutex>
#include <set>

namespace seldora {

std::vector<CharacterOrigin> ChosenOrigins::originsOf(std::string_view givenName) const {
    std::vector<CharacterOrigin> out;
    for (const std::string& c : Utf8Characters(givenName))
        if (auto it = m_origins.find(c); it != m_origins.end()) out.push_back(it->second);
    return out;
}

bool StoreNameOrigins(NameDatabase& database, const std::string& fullName,
                      const std::vector<CharacterOrigin>& origins) {
    std::lock_guard guard(database.lock());
    bool ok = database.execute("DELETE FROM 名字出处 WHERE 名字 = ?", {fullName});
    for (const CharacterOrigin& o : origins)
        ok = database.execute("INSERT INTO 名字出处(名字, 汉字, 诗名, 诗人, 诗句) VALUES (?,?,?,?,?)",
                              {fullName, o.character, o.title, o.poet, o.clause}) &&
             ok;
    return ok;
}

std::vector<CharacterOrigin> NameOriginsOf(NameDatabase& database, const std::string& fullName) {
    const QueryResult rows =
        database.query("SELECT 汉字, 诗名, 诗人, 诗句 FROM 名字出处 WHERE 名字 = ? ORDER BY ID", {fullName});
    std::vector<CharacterOrigin> out;
    for (const auto& r : rows.rows) out.push_back({r.at(0), r.at(1), r.at(2), r.at(3)});
    return out;
}

std::string NameOriginTooltip(const std::vector<CharacterOrigin>& origins) {
    std::string text;
    for (const CharacterOrigin& o : origins) {
        if (!text.empty()) text += "\n";
        text += o.character + "：《" + o.title + "》" + o.poet + " · " + o.clause;
    }
    return text;
}

std::string NameOriginSection(const std::vector<CharacterOrigin>& origins) {
    if (origins.empty()) return {};
    std::string rows;
    // A character doubled in the name comes from the same clause: it is quoted once.
    std::set<std::pair<std::string, std::string>> quoted;
    for (const CharacterOrigin& o : origins) {
        if (!quoted.insert({o.character, o.clause}).second) continue;
        rows += "<tr><td class=\"tdbgcolor\" width=\"12%\" align=\"center\"><span class=\"fontcolor1\">" +
                HtmlEscape(o.character) + "</span></td><td class=\"tdbgcolor\">“" + HtmlEscape(o.clause) +
                "”<br><span class=\"note\">——" + HtmlEscape(o.poet) + "《" + HtmlEscape(o.title) +
                "》</span></td></tr>\r\n";
    }
    return "<table class=\"tablebgcolor\" width=\"96%\" align=\"center\" border=\"0\" cellspacing=\"1\" "
           "cellpadding=\"6\">\r\n<tr><td class=\"tdbgcolor\" colspan=\"2\"><span class=\"fontcolor1\">名字出处"
           "</span></td></tr>\r\n" +
           rows + "</table>\r\n";
}

} // namespace seldora
