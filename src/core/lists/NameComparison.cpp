#include "core/lists/NameComparison.h"

#include "core/chars/NameTones.h"
#include "core/generation/ClassicalSources.h"
#include "core/db/NameDatabase.h"
#include "core/generation/AttributeTexts.h"
#include "core/numerology/FiveGrids.h"
#include "core/numerology/LuckLevel.h"
#include "core/numerology/NameScore.h"
#include "core/numerology/NumberElement.h"
#include "core/numerology/NumerologyTables.h"
#include "core/text/Html.h"
#include "core/text/Utf8.h"

namespace seldora {

namespace {

constexpr const char* kGridNames[] = {"天格", "人格", "地格", "外格", "总格"};

// The first paragraph of a character's explanation for names (our own dictionary texts), else of its
// plain explanation; "" for a character the dictionary does not hold.
std::string Meaning(NameDatabase& db, const std::string& c) {
    const QueryResult rows = db.query("SELECT jijie, xiangjie FROM 字典 WHERE zi = ? LIMIT 1", {c});
    for (const char* column : {"xiangjie", "jijie"}) {
        const std::string text = rows.field(0, column);
        if (!text.empty()) return text.substr(0, text.find("<br>"));
    }
    return {};
}

std::string Row(const std::string& heading, const std::vector<std::string>& cells) {
    std::string row = "<tr><th>" + heading + "</th>";
    for (const std::string& cell : cells)
        row += "<td>" + cell + "</td>";
    return row + "</tr>\n";
}

std::string Verdict(LuckLevel level) {
    const std::string text(LuckLevelText(level));
    const bool good = level == LuckLevel::Great || level == LuckLevel::Good;
    return "<span class=\"" + std::string(good ? "good" : "bad") + "\">" + text + "</span>";
}

// The name's elements, each character's in turn, with the favourable ones marked.
std::string ElementCell(const std::string& fullName, std::string_view favourable) {
    std::string cell = HtmlEscape(ElementText(fullName));
    if (favourable.empty()) return cell;
    std::string held;
    for (const std::string& e : Utf8Characters(favourable))
        if (ElementText(fullName).find(e) != std::string::npos) held += e;
    return cell + "<br>" +
           (held.empty() ? "<span class=\"bad\">不含喜用神</span>"
                         : "<span class=\"good\">含喜用神 " + HtmlEscape(held) + "</span>");
}

} // namespace

std::optional<std::string> ComparisonRefusal(const std::vector<ComparedName>& names) {
    if (names.size() < kFewestCompared || names.size() > kMostCompared) return kCompareCountMessage;
    for (const ComparedName& n : names)
        if (!ComputeFiveGrids(n.fullName, n.surname).valid) return "名字须为二到四个汉字：" + n.fullName;
    return std::nullopt;
}

std::string NameComparisonPage(NameDatabase& db, const NumerologyTables& tables,
                               const std::vector<ComparedName>& names, std::string_view favourable) {
    std::vector<std::string> heads, scores, talents, elements, tones, kangxi, plain, meanings, sources;
    std::vector<std::vector<std::string>> grids(5);
    for (const ComparedName& n : names) {
        const std::string name = RemoveSpaces(n.fullName);
        const FiveGrids g = ComputeFiveGrids(name, n.surname);
        heads.push_back("<span class=\"name\">" + HtmlEscape(name) + "</span>");
        scores.push_back("<span class=\"score\">" +
                         std::to_string(ScoreOfGrids(g, tables.talentsPenalty(g))) + "</span> 分");
        const auto numbers = g.inOrder();
        for (size_t i = 0; i < numbers.size(); ++i)
            grids[i].push_back(g.valid ? std::to_string(numbers[i]) + "（" +
                                             std::string(ElementOfNumber(numbers[i])) + "）" +
                                             Verdict(LuckLevelOf(numbers[i]))
                                       : std::string());
        const ThreeTalentsResult t = ThreeTalentsOf(tables, g);
        talents.push_back(HtmlEscape(t.title) + (t.record.jx.empty() ? "" : " " + HtmlEscape(t.record.jx)));
        elements.push_back(ElementCell(name, favourable));
        const NameTones nameTones = NameTonesOf(name, n.surname);
        tones.push_back(nameTones.tones.empty()
                            ? std::string()
                            : nameTones.digits + " " + nameTones.pattern + "<br><span class=\"note\">" +
                                  std::string(ToneVerdict(nameTones)) + "</span>");
        kangxi.push_back(KangxiText(name, n.surname));
        plain.push_back(StrokeText(name));
        std::string meaning;
        for (const std::string& c :
             Utf8Characters(name.substr(std::min(name.size(), RemoveSpaces(n.surname).size())))) {
            const std::string text = Meaning(db, c);
            meaning += "<b>" + HtmlEscape(c) + "</b>：" + (text.empty() ? "（字典未收）" : text) + "<br>";
        }
        meanings.push_back(meaning);
        std::string verses;
        for (const VerseSource& s : ClassicalSourcesOf(db, name, RemoveSpaces(n.surname)))
            verses += (verses.empty() ? "" : "<br>") + VerseSourceHtml(s);
        sources.push_back(verses.empty() ? std::string("（未见出处）") : verses);
    }
    std::string rows = Row("名字", heads) + Row("评分", scores);
    for (size_t i = 0; i < grids.size(); ++i)
        rows += Row(kGridNames[i], grids[i]);
    rows +=
        Row("三才", talents) +
        Row(favourable.empty() ? std::string("五行") : "五行<br>（喜用神 " + HtmlEscape(favourable) + "）",
            elements) +
        Row("声调", tones) + Row("康熙笔画", kangxi) + Row("简体笔画", plain) + Row("字义", meanings) +
        Row("出处", sources);
    return "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n"
           "<title>名字比较</title>\n<style type=\"text/css\">\n"
           "table { border-collapse: collapse; }\n"
           "th, td { border: 1px solid #C8B58A; padding: 6px; vertical-align: top; font-size: 14px; }\n"
           "th { background-color: #E8D9B5; color: #5B3A17; white-space: nowrap; }\n"
           "td { background-color: #FFFBF0; color: #333333; }\n"
           ".name { font-size: 20px; font-weight: bold; color: #5B3A17; }\n"
           ".score { font-size: 24px; font-weight: bold; color: #CC0000; }\n"
           ".good { color: #227722; }\n.bad { color: #CC0000; }\n.note { font-size: 12px; color: #808080; }\n"
           ".fontcolor1 { color: #CC0000; font-weight: bold; }\n"
           "</style>\n</head>\n<body>\n<h3>名字比较</h3>\n<table width=\"100%\">\n" +
           rows + "</table>\n</body>\n</html>\n";
}

} // namespace seldora
