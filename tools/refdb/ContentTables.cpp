#include "tools/refdb/ContentTables.h"

#include "core/text/Html.h"
#include "core/text/Utf8.h"

#include <map>
#include <set>

namespace refdb {

std::string EscapedLines(const Record& record, const std::string& field, const std::string& separator) {
    auto it = record.fields.find(field);
    if (it == record.fields.end()) return {};
    std::string out;
    for (size_t i = 0; i < it->second.size(); ++i) {
        if (i) out += separator;
        out += seldora::HtmlEscape(it->second[i]);
    }
    return out;
}

std::vector<N81Row> N81Rows(const std::vector<Record>& records) {
    std::map<int, N81Row> byNumber;
    for (const auto& r : records) {
        const std::string num = seldora::Trim(r.first("num"));
        const int n = std::atoi(num.c_str());
        if (n < 1 || n > 81 || std::to_string(n) != num || byNumber.count(n)) continue;
        byNumber[n] = {num, EscapedLines(r, "yy", ""), seldora::Trim(r.first("jx")), EscapedLines(r, "as", kN81LineBreak),
                       EscapedLines(r, "content", kN81LineBreak)};
    }
    std::vector<N81Row> rows;
    for (auto& [n, row] : byNumber) rows.push_back(std::move(row));
    return rows;
}

std::vector<ScRow> ScRows(const std::vector<Record>& records) {
    std::vector<ScRow> rows;
    std::set<std::string> titles;
    auto text = [](const Record& r, const char* field) { return EscapedLines(r, field, kScLineBreak); };
    for (const auto& r : records) {
        const std::string title = seldora::Trim(r.first("title"));
        if (title.empty() || !titles.insert(title).second) continue;
        rows.push_back({title, text(r, "yy"), seldora::Trim(r.first("jx")), text(r, "content"), text(r, "jcy"),
                        text(r, "jx1"), text(r, "cgy"), text(r, "jx2"), text(r, "rjgx"), text(r, "jx3"),
                        text(r, "xg")});
    }
    return rows;
}

std::string SurnameOriginHtml(const Record& record) {
    const std::string surname = seldora::Trim(record.first("surname"));
    std::string html = "<font color=red size=6><b>" + seldora::HtmlEscape(surname) + "</b></font><br>\r\n";
    const std::pair<const char*, const char*> sections[] = {
        {"origin", "姓氏起源"}, {"seats", "郡望堂号"}, {"famous", "历史名人"}};
    for (const auto& [field, heading] : sections) {
        const std::string body = EscapedLines(record, field, "<br>\r\n");
        if (body.empty()) continue;
        html += "<br>\r\n<b>" + std::string(heading) + "</b><br>\r\n" + body + "<br>\r\n";
    }
    return html;
}

std::vector<SurnameOriginRow> SurnameOriginRows(const std::vector<Record>& records) {
    std::vector<SurnameOriginRow> rows;
    std::set<std::string> seen;
    for (const auto& r : records) {
        const std::string surname = seldora::RemoveSpaces(seldora::Trim(r.first("surname")));
        if (surname.empty() || !seen.insert(surname).second) continue;
        rows.push_back({surname, SurnameOriginHtml(r)});
    }
    return rows;
}

} // namespace refdb
