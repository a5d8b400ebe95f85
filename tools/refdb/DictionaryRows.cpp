#include "tools/refdb/DictionaryRows.h"

#include "tools/refdb/ContentTables.h"
#include "tools/refdb/Readings.h"

#include "core/text/Html.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <cctype>

namespace refdb {

namespace {

std::string Join(const std::vector<std::string>& items, const std::string& separator) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) out += (i ? separator : "") + items[i];
    return out;
}

std::string EscapedJoin(const std::vector<std::string>& lines) {
    std::vector<std::string> escaped;
    for (const auto& l : lines) escaped.push_back(seldora::HtmlEscape(l));
    return Join(escaped, "<br>");
}

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

} // namespace

std::map<std::string, DictionaryText> DictionaryTexts(const std::vector<Record>& records,
                                                      const std::vector<TableRow>& glosses) {
    std::map<std::string, DictionaryText> out;
    for (const auto& r : records) {
        const std::string zi = seldora::Trim(r.first("zi"));
        if (zi.empty() || out.count(zi)) continue;
        DictionaryText t;
        if (auto it = r.fields.find("jijie"); it != r.fields.end()) t.jijie = it->second;
        if (auto it = r.fields.find("xiangjie"); it != r.fields.end()) t.xiangjie = it->second;
        out[zi] = std::move(t);
    }
    for (const auto& row : glosses) {
        DictionaryText& t = out[Field(row, 0)];
        if (t.english.empty()) t.english = seldora::Trim(Field(row, 1));
    }
    return out;
}

std::string RadicalText(const CharFact& f, const RadicalTable& radicals) {
    const std::string form = f.radical ? radicals.displayForm(f.radical, f.simplifiedRadical) : std::string{};
    return form.empty() ? "难检字" : form;
}

std::string KangxiExplanation(const CharFact& f, const RadicalTable& radicals) {
    const KangxiCount& k = f.kangxi;
    switch (k.source) {
    case KangxiCount::Source::Fixed:
        return "姓名学通用定数";
    case KangxiCount::Source::Radical: {
        const Radical& r = radicals.byNumber(k.radical);
        std::string how = k.form == f.character ? "按本字计" : "以繁体“" + k.form + "”计";
        if (k.surnameForm && k.form == f.character) how = "作姓氏用本字计";
        if (k.residual <= 0) return how + "：字即部首“" + r.form + "”，计" + std::to_string(k.count) + "画";
        return how + "：部首" + r.form + std::to_string(r.strokes) + "画，部外" + std::to_string(k.residual) + "画";
    }
    case KangxiCount::Source::Plain:
        return "以“" + k.form + "”的笔画计";
    default:
        return {};
    }
}

std::string TraditionalText(const CharFact& f) {
    const std::string shown = f.countedForm().empty() ? f.character : f.countedForm();
    std::vector<std::string> others;
    for (const auto& t : f.traditional)
        if (t != shown && t != f.character) others.push_back("“" + t + "”");
    if (shown == f.character && others.empty()) return {};
    std::string text = shown == f.character ? f.character + "（本字即繁体" : shown;
    if (!others.empty()) text += (shown == f.character ? "；另有" : "（另有") + Join(others, "") + "，义别";
    if (shown == f.character || !others.empty()) text += "）";
    return text;
}

// The facts block, once: readings, radical and strokes, element, forms, Wubi.
std::string FactsBlock(const CharFact& f, const RadicalTable& radicals) {
    std::string page = "<b>" + f.character + "</b>";
    if (!f.readings.empty()) page += "　" + Join(f.readings, "、");
    page += "<br>";
    page += "部首：" + RadicalText(f, radicals) + "　笔画：" + std::to_string(f.plainStrokes);
    if (f.kangxi.count > 0) page += "　康熙笔画：" + std::to_string(f.kangxi.count);
    page += "<br>";
    if (!f.element.element.empty()) page += "字意五行：" + f.element.element + "<br>";
    if (const std::string t = TraditionalText(f); !t.empty()) page += "繁体：" + t + "<br>";
    if (!f.simplified.empty()) page += "简体：" + f.simplified + "<br>";
    if (!f.wubi.empty()) page += "五笔：" + Upper(f.wubi) + "<br>";
    return page;
}

// How the facts were arrived at: what the facts block states, explained, without stating it again.
std::string ReasonsBlock(const CharFact& f, const RadicalTable& radicals, const std::string& english) {
    std::string page;
    if (f.readings.size() > 1) page += "<b>读音</b>：取名常读 " + f.readings.front() + "<br>";
    if (f.kangxi.count > 0) page += "<b>康熙笔画</b>：" + KangxiExplanation(f, radicals) + "<br>";
    if (!f.element.element.empty()) page += "<b>字意五行</b>：" + f.element.explanation() + "<br>";
    if (!english.empty()) page += "<b>英文释义</b>：" + seldora::HtmlEscape(english) + "<br>";
    return page;
}

DictionaryRow MakeDictionaryRow(const CharFact& f, const RadicalTable& radicals, const DictionaryText* text) {
    DictionaryRow row;
    row.zi = f.character;
    row.py = f.readings.empty() ? std::string{} : Toneless(f.readings.front());
    row.wubi = f.wubi;
    row.bushou = RadicalText(f, radicals);
    row.bihua = f.plainStrokes;
    row.pinyin = Join(f.readings, ",");
    // Our own explanation leads; the facts follow it on the same page.
    row.jijie = FactsBlock(f, radicals);
    row.xiangjie = ReasonsBlock(f, radicals, text ? text->english : std::string{});
    if (text && !text->jijie.empty()) row.jijie = EscapedJoin(text->jijie) + "<br><br>" + row.jijie;
    if (text && !text->xiangjie.empty()) row.xiangjie = EscapedJoin(text->xiangjie) + "<br><br>" + row.xiangjie;
    return row;
}

std::vector<DictionaryRow> BuildDictionaryRows(const std::map<char32_t, CharFact>& facts,
                                               const RadicalTable& radicals,
                                               const std::map<std::string, DictionaryText>& texts) {
    std::vector<DictionaryRow> rows;
    for (const auto& [cp, f] : facts) {
        if (cp < 0x4E00 || cp > 0x9FFF) continue;
        auto it = texts.find(f.character);
        rows.push_back(MakeDictionaryRow(f, radicals, it == texts.end() ? nullptr : &it->second));
        rows.back().id = static_cast<int>(rows.size());
    }
    return rows;
}

} // namespace refdb
