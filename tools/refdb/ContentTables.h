#pragma once
// The text tables that we write ourselves in data/: the 81 numbers (N81), the three-talent
// configurations (SC) and the surname origins (姓氏起源). Missing or partial files give fewer rows.
#include "tools/refdb/RecordFile.h"

#include <string>
#include <vector>

namespace refdb {

// Between the lines of N81.as and N81.content: a carriage return and "<BR>".
inline constexpr const char* kN81LineBreak = "\r<BR>";
// Between the lines of every SC text.
inline constexpr const char* kScLineBreak = "<br />";

struct N81Row {
    std::string num, yy, jx, as, content;
};

struct ScRow {
    std::string title, yy, jx, content, jcy, jx1, cgy, jx2, rjgx, jx3, xg;
};

struct SurnameOriginRow {
    std::string surname;
    std::string html; // UTF-8; stored as a PackedBlob of its GBK bytes
};

// One row per number 1..81 that has a record, in number order; the first record of a number wins.
std::vector<N81Row> N81Rows(const std::vector<Record>& records);
// One row per title, in file order; the first record of a title wins.
std::vector<ScRow> ScRows(const std::vector<Record>& records);
// One row per surname, in file order; the first record of a surname wins.
std::vector<SurnameOriginRow> SurnameOriginRows(const std::vector<Record>& records);

// The origin page of one surname: the surname in large red type, then the sections 姓氏起源, 郡望堂号 and
// 历史名人 from the fields origin, seats and famous (a section without text is left out).
std::string SurnameOriginHtml(const Record& record);

// The lines of a field, each escaped, joined with `separator`.
std::string EscapedLines(const Record& record, const std::string& field, const std::string& separator);

} // namespace refdb
