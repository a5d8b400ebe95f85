#include "tools/refdb/ElementRules.h"

#include "tools/refdb/Readings.h"

namespace refdb {

std::string ElementDecision::explanation() const {
    if (element.empty()) return {};
    if (basis == "义") return "按字义（" + note + "）";
    if (basis == "形") return "按部首：" + note;
    if (basis == "音") return "按字音五行：" + note;
    if (basis == "例") return "按姓名学通行归类";
    if (basis == "同") return note;
    return note;
}

bool IsElement(const std::string& t) { return t == "金" || t == "木" || t == "水" || t == "火" || t == "土"; }

std::string ElementOfRadical(int n) {
    switch (n) {
    case 167: return "金";                                  // 金 钅
    case 75: case 140: case 118: case 115: return "木";     // 木 艸 竹 禾
    case 85: case 15: case 173: return "水";                // 水 冫 雨
    case 86: return "火";                                   // 火 灬
    case 32: case 46: case 112: case 102: return "土";      // 土 山 石 田
    default: return {};
    }
}

std::string ElementOfInitial(const std::string& i) {
    if (i == "g" || i == "k" || i == "h" || i == "j" || i == "q" || i == "x") return "木";
    if (i == "d" || i == "t" || i == "n" || i == "l" || i == "zh" || i == "ch" || i == "sh" || i == "r") return "火";
    if (i == "z" || i == "c" || i == "s") return "金";
    if (i == "b" || i == "p" || i == "m" || i == "f") return "水";
    return "土"; // no initial, y, w
}

std::string RadicalNote(const RadicalTable& radicals, int radicalNumber, bool simplifiedRadical,
                        const std::string& element) {
    return radicals.displayForm(radicalNumber, simplifiedRadical) + "部属" + element;
}

std::string InitialNote(const std::string& reading, const std::string& element) {
    const std::string initial = InitialOf(reading);
    return (initial.empty() ? std::string("零声母") : "声母" + initial) + "属" + element;
}

ElementDecision RuleElement(const RadicalTable& radicals, int radicalNumber, bool simplifiedRadical,
                            const std::string& reading) {
    ElementDecision d;
    if (std::string e = ElementOfRadical(radicalNumber); !e.empty()) {
        d.element = e;
        d.basis = "形";
        d.note = RadicalNote(radicals, radicalNumber, simplifiedRadical, e);
        return d;
    }
    if (reading.empty()) return d;
    d.element = ElementOfInitial(InitialOf(reading));
    d.basis = "音";
    d.note = InitialNote(reading, d.element);
    return d;
}

std::map<std::string, ElementDecision> CuratedElements(const std::vector<TableRow>& rows) {
    std::map<std::string, ElementDecision> out;
    for (const auto& row : rows) {
        ElementDecision d;
        d.element = Field(row, 1);
        if (Field(row, 0).empty() || !IsElement(d.element)) continue;
        d.basis = Field(row, 2).empty() ? "义" : Field(row, 2);
        d.note = Field(row, 3);
        d.curated = true;
        out[row[0]] = d;
    }
    return out;
}

} // namespace refdb
